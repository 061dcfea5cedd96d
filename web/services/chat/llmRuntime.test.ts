// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { memorySecretPort, refusingSecretPort } from '../../testing/fakeSecretPort';
import {
  clearLlmRuntime,
  defaultLlmRuntime,
  hydrateLlmRuntime,
  llmRuntimeStorageKey,
  loadLlmRuntime,
  saveLlmRuntime,
} from './llmRuntime';

const key = 'sk-test-0123';

afterEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

describe('LlmRuntime', () => {
  it.each([
    ['absent', null],
    ['not JSON', '{nope'],
    ['a list', '[1]'],
  ])('a stored value that is %s loads the defaults', (_case, stored) => {
    if (stored !== null) localStorage.setItem(llmRuntimeStorageKey, stored);
    expect(loadLlmRuntime()).toEqual(defaultLlmRuntime);
  });

  it('keeps good fields of a partly bad record, and counts a session key as a key', () => {
    localStorage.setItem(
      llmRuntimeStorageKey,
      JSON.stringify({ provider: 'klingon', model: ' m ', hasApiKey: 'yes' }),
    );
    expect(loadLlmRuntime()).toMatchObject({ provider: 'openai', model: 'm', hasApiKey: false });
    sessionStorage.setItem('solvane:llmApiKey', key);
    expect(loadLlmRuntime().hasApiKey).toBe(true);
  });

  it('saves the key only in the secret store and session storage; a blank key keeps it', async () => {
    const port = memorySecretPort();
    const saved = await saveLlmRuntime(
      { apiKey: ` ${key} `, baseUrl: ' http://x/v1/ ', model: ' m ', provider: 'groq' },
      port,
    );
    expect(saved).toMatchObject({ baseUrl: 'http://x/v1/', model: 'm', provider: 'groq', hasApiKey: true });
    expect(port.values.get('llmApiKey')).toBe(key);
    expect(sessionStorage.getItem('solvane:llmApiKey')).toBe(key);
    expect(JSON.stringify({ ...localStorage })).not.toContain(key);

    const again = await saveLlmRuntime({ apiKey: '  ', baseUrl: '', model: '', provider: 'openai' }, port);
    expect(again.hasApiKey).toBe(true);
    expect(port.values.get('llmApiKey')).toBe(key);
    expect(loadLlmRuntime()).toEqual(again);
  });

  it('hydrates from the host store, and clearing removes the key everywhere', async () => {
    const port = memorySecretPort({ llmApiKey: key });
    expect((await hydrateLlmRuntime(port)).hasApiKey).toBe(true);
    expect(sessionStorage.getItem('solvane:llmApiKey')).toBe(key);
    expect(await hydrateLlmRuntime(refusingSecretPort())).toMatchObject({ hasApiKey: true });

    expect(await clearLlmRuntime(port)).toEqual(defaultLlmRuntime);
    expect(port.values.has('llmApiKey')).toBe(false);
    expect(sessionStorage.getItem('solvane:llmApiKey')).toBeNull();
    expect(loadLlmRuntime()).toEqual(defaultLlmRuntime);
  });
});
