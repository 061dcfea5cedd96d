// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { memorySecretPort } from '../../testing/fakeSecretPort';
import { stubFetch, type SentRequest } from '../../testing/fakeHttp';
import { surfaceStatuses } from '../backend/surfaceStatus';
import { readBackendSettings } from '../settings/backendSettings';
import { defaultLlmRuntime, type LlmRuntime } from './llmRuntime';
import { localReply } from './localReply';
import { submitTurn } from './submitTurn';

const backend = 'http://127.0.0.1:4177';
const key = 'sk-test-0123';
const keyed: LlmRuntime = {
  ...defaultLlmRuntime,
  provider: 'openai',
  hasApiKey: true,
  baseUrl: `${backend}/v1`,
};
const health = (state: string) => ({ state, as_of: '2026-06-09T18:00:00.000Z', freshness_seconds: 0 });

function withBackend() {
  return { ...readBackendSettings(), baseUrl: backend, authToken: 'token' };
}

function answers(
  routes: Record<string, (request: SentRequest) => { status?: number; json?: unknown; text?: string }>,
) {
  return stubFetch((request) => {
    const route = Object.keys(routes).find((path) => request.url.endsWith(path));
    if (!route) return Promise.reject(new TypeError('Failed to fetch'));
    return routes[route]!(request);
  });
}

const turnAnswer = (mode: string, state: string, extra: Record<string, unknown> = {}) => ({
  json: {
    mode,
    value: {
      trace: { source_health: health(state), ...extra },
      message: { body: 'Respuesta del backend', source_health: health(state) },
    },
  },
});

afterEach(() => {
  vi.unstubAllGlobals();
  sessionStorage.clear();
});

describe('submitTurn', () => {
  it.each([
    ['live', 'live', 'Solvane · LIVE', 'live', true],
    ['live', 'stale', 'Solvane · NO LIVE', 'snapshot', false],
    ['snapshot', 'snapshot', 'Solvane · NO LIVE', 'snapshot', false],
  ])('a backend answer in %s mode with %s health reads %s', async (mode, state, context, shown, live) => {
    const http = answers({ '/v1/turns': () => turnAnswer(mode, state) });
    const reply = await submitTurn('hola', keyed, {
      settings: withBackend(),
      port: memorySecretPort({ llmApiKey: key }),
    });
    expect(reply.data).toEqual({ context, text: 'Respuesta del backend' });
    expect(reply.status).toMatchObject({ mode: shown, liveAllowed: live, detail: shown, readState: 'ready' });
    expect(http.sent.map((request) => request.url)).toEqual([`${backend}/v1/turns`]);
    expect(http.sent[0]?.body).toMatchObject({
      content: 'hola',
      channel: 'desktop',
      source_health: { state: 'manual' },
    });
  });

  it('labels an admitted fallback, and shows the local text when the answer has no message', async () => {
    answers({ '/v1/turns': () => turnAnswer('snapshot', 'snapshot', { fallback_debt: true }) });
    expect((await submitTurn('hola', defaultLlmRuntime, { settings: withBackend() })).data.context).toBe(
      'Solvane · fallback honesto',
    );
    answers({
      '/v1/turns': () => ({ json: { mode: 'live', source_health: health('live'), value: { trace: {} } } }),
    });
    const reply = await submitTurn('hola', defaultLlmRuntime, { settings: withBackend() });
    expect(reply.data).toEqual({ context: 'Solvane · LIVE', text: localReply('hola').text });
  });

  it('falls back to the provider when the backend fails and a key is stored', async () => {
    const http = answers({
      '/v1/turns': () => ({ status: 503, json: { error: 'backend_down' } }),
      '/chat/completions': () => ({ json: { choices: [{ message: { content: 'Del proveedor' } }] } }),
    });
    const reply = await submitTurn('hola', keyed, {
      settings: withBackend(),
      port: memorySecretPort({ llmApiKey: key }),
    });
    expect(reply.data).toEqual({ context: 'Solvane · LLM openai', text: 'Del proveedor' });
    expect(http.sent.map((request) => request.url)).toEqual([
      `${backend}/v1/turns`,
      `${backend}/v1/chat/completions`,
    ]);
    // The key goes only to the provider, never to the backend.
    expect(JSON.stringify(http.sent[0])).not.toContain(key);
  });

  it('a provider 401 gives the local text with the failure sentence, in error', async () => {
    answers({ '/chat/completions': () => ({ status: 401, json: { error: { message: 'no' } } }) });
    const reply = await submitTurn('riesgo', keyed, { port: memorySecretPort({ llmApiKey: key }) });
    expect(reply.data).toEqual({
      context: 'Solvane · LLM openai con error',
      text: `${localReply('riesgo').text} Intenté usar el LLM configurado, pero falló: llm_openai_status_401.`,
    });
    expect(reply.status).toMatchObject({
      readState: 'error',
      detail: 'llm_error',
      mode: 'fixture',
      confidenceCeiling: 'none',
      sourceHealth: { state: 'error' },
    });
  });

  it('no backend and no key: the local reply under the chat built-in status', async () => {
    const http = answers({});
    const reply = await submitTurn('Baja esto a plan de trabajo', defaultLlmRuntime);
    expect(reply).toEqual({ data: localReply('plan'), status: surfaceStatuses.chat });
    expect(http.sent).toHaveLength(0);
  });

  it('a backend configured but unreachable and no key: the local reply in error', async () => {
    answers({});
    const reply = await submitTurn('hola', defaultLlmRuntime, { settings: withBackend() });
    expect(reply.data).toEqual(localReply('hola'));
    expect(reply.status).toMatchObject({
      readState: 'error',
      detail: 'error',
      sourceHealth: { state: 'error' },
    });
  });

  it('a key flag without a retrievable key skips the provider', async () => {
    const http = answers({});
    const reply = await submitTurn('hola', keyed, { port: memorySecretPort() });
    expect(reply).toEqual({ data: localReply('hola'), status: surfaceStatuses.chat });
    expect(http.sent).toHaveLength(0);
  });
});
