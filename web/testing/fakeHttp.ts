// A recording HTTP sender for the services that take one, and a `fetch` stand-in for the backend
// client. Each answer is a real `Response`, so bodies are read the way the page reads them.

import { vi } from 'vitest';

export interface SentRequest {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: unknown;
}

export interface CannedAnswer {
  status?: number;
  /** A value sent as JSON, or a text sent as it is. */
  json?: unknown;
  text?: string;
}

function responseOf(answer: CannedAnswer): Response {
  const text = answer.text ?? (answer.json === undefined ? '' : JSON.stringify(answer.json));
  return new Response(text === '' ? null : text, { status: answer.status ?? 200 });
}

function recordOf(url: string, init: RequestInit = {}): SentRequest {
  const headers = Object.fromEntries(new Headers(init.headers).entries());
  const body = typeof init.body === 'string' ? (JSON.parse(init.body) as unknown) : undefined;
  return { url, method: init.method ?? 'GET', headers, body };
}

/** A sender that answers every request with `answer` (or the answer `answer` computes) and records it. */
export function recordingSender(
  answer: CannedAnswer | ((request: SentRequest) => CannedAnswer | Promise<never>),
) {
  const sent: SentRequest[] = [];
  const send = vi.fn(async (url: string, init?: RequestInit) => {
    const request = recordOf(url, init);
    sent.push(request);
    return responseOf(typeof answer === 'function' ? await answer(request) : answer);
  });
  return { send, sent };
}

/** Replaces the page's `fetch` with a recording sender; undo with `vi.unstubAllGlobals()`. */
export function stubFetch(answer: Parameters<typeof recordingSender>[0]) {
  const sender = recordingSender(answer);
  vi.stubGlobal('fetch', (input: RequestInfo | URL, init?: RequestInit) => sender.send(String(input), init));
  return sender;
}
