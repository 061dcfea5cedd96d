// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { memorySecretPort } from '../../testing/fakeSecretPort';
import { stubFetch, type CannedAnswer } from '../../testing/fakeHttp';
import { callChatCompletions } from './chatCompletions';
import { defaultLlmRuntime, type LlmRuntime } from './llmRuntime';
import { llmSystemPrompt, type LlmProvider } from './providers';

const key = 'sk-test-0123';
const keyed = (provider: LlmProvider, extra: Partial<LlmRuntime> = {}): LlmRuntime => ({
  ...defaultLlmRuntime,
  provider,
  hasApiKey: true,
  ...extra,
});
const completion = (content: unknown) => ({
  json: { choices: [{ message: { role: 'assistant', content } }] },
});

afterEach(() => {
  vi.unstubAllGlobals();
  sessionStorage.clear();
});

describe('callChatCompletions', () => {
  it('sends the OpenAI-compatible request to the provider default and labels the reply', async () => {
    const http = stubFetch(completion('  Propuesta lista.  '));
    const reply = await callChatCompletions('hola', keyed('groq'), memorySecretPort({ llmApiKey: key }));
    expect(http.sent).toEqual([
      {
        url: 'https://api.groq.com/openai/v1/chat/completions',
        method: 'POST',
        headers: { authorization: `Bearer ${key}`, 'content-type': 'application/json' },
        body: {
          messages: [
            { role: 'system', content: llmSystemPrompt },
            { role: 'user', content: 'hola' },
          ],
          model: 'llama-3.1-70b-versatile',
          temperature: 0.3,
        },
      },
    ]);
    expect(reply?.data).toEqual({ context: 'Solvane · LLM groq', text: 'Propuesta lista.' });
    // A provider answer is never LIVE: the manual record brings "live" down to fixture.
    expect(reply?.status).toMatchObject({
      mode: 'fixture',
      liveAllowed: false,
      detail: 'llm:groq',
      readState: 'ready',
    });
  });

  it.each<[string, CannedAnswer, string | RegExp]>([
    ['401', { status: 401, json: { error: { message: 'bad key' } } }, 'llm_openai_status_401'],
    ['500 with HTML', { status: 500, text: '<html>oops</html>' }, 'llm_openai_status_500'],
    ['empty content', completion(''), 'llm_openai_empty_response'],
    ['blank content', completion('   '), 'llm_openai_empty_response'],
    ['content not text', completion(42), 'llm_openai_empty_response'],
    ['no choices', { json: { choices: [] } }, 'llm_openai_empty_response'],
    ['not JSON', { text: '<html>200</html>' }, /JSON/],
  ])('%s raises %s', async (_case, answer, raised) => {
    stubFetch(answer);
    await expect(
      callChatCompletions('hola', keyed('openai'), memorySecretPort({ llmApiKey: key })),
    ).rejects.toThrow(raised);
  });

  it('a network failure raises its own message, which never holds the key', async () => {
    vi.stubGlobal('fetch', () => Promise.reject(new TypeError('Failed to fetch')));
    await expect(
      callChatCompletions('hola', keyed('openai'), memorySecretPort({ llmApiKey: key })),
    ).rejects.toThrow('Failed to fetch');
  });

  it.each<[string, LlmRuntime, Record<string, string>]>([
    ['no key flag', defaultLlmRuntime, { llmApiKey: key }],
    ['a key flag but no key retrievable', keyed('openai'), {}],
  ])('with %s nothing is called', async (_case, runtime, stored) => {
    const http = stubFetch(completion('x'));
    expect(await callChatCompletions('hola', runtime, memorySecretPort(stored))).toBeNull();
    expect(http.sent).toHaveLength(0);
  });

  it('anthropic without an address answers "configurado" without calling', async () => {
    const http = stubFetch(completion('x'));
    const reply = await callChatCompletions('hola', keyed('anthropic'), memorySecretPort({ llmApiKey: key }));
    expect(http.sent).toHaveLength(0);
    expect(reply?.data.context).toBe('Solvane · anthropic configurado');
    expect(reply?.status).toMatchObject({
      mode: 'snapshot',
      detail: 'llm:anthropic:configured',
      liveAllowed: false,
    });
  });

  it('uses a given address without its trailing slash and falls back to the session copy of the key', async () => {
    sessionStorage.setItem('solvane:llmApiKey', key);
    const http = stubFetch(completion('ok'));
    await callChatCompletions('hola', keyed('other', { baseUrl: 'http://127.0.0.1:9/v1/', model: 'm' }), {
      get: () => Promise.reject(new Error('refused')),
      set: () => Promise.resolve(),
      delete: () => Promise.resolve(),
    });
    expect(http.sent[0]?.url).toBe('http://127.0.0.1:9/v1/chat/completions');
    expect(http.sent[0]?.headers.authorization).toBe(`Bearer ${key}`);
  });
});
