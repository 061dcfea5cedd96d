import { describe, expect, it } from 'vitest';
import { llmProviders, providerBaseUrl, providerModel, type LlmProvider } from './providers';

const runtime = (provider: LlmProvider, baseUrl = '', model = '') => ({ provider, baseUrl, model });

describe('providers', () => {
  it('lists the drop-down in order with its labels', () => {
    expect(llmProviders.map(({ value, label }) => [value, label])).toEqual([
      ['openai', 'OpenAI'],
      ['anthropic', 'Anthropic Claude'],
      ['google', 'Google Gemini'],
      ['mistral', 'Mistral'],
      ['groq', 'Groq'],
      ['openrouter', 'OpenRouter'],
      ['local', 'Local / Ollama'],
      ['other', 'Otro / etc.'],
    ]);
  });

  it.each<[LlmProvider, string, string]>([
    ['openai', 'https://api.openai.com/v1', 'gpt-4.1-mini'],
    ['anthropic', '', ''],
    ['google', '', ''],
    ['mistral', 'https://api.mistral.ai/v1', 'mistral-large-latest'],
    ['groq', 'https://api.groq.com/openai/v1', 'llama-3.1-70b-versatile'],
    ['openrouter', 'https://openrouter.ai/api/v1', 'openai/gpt-4.1-mini'],
    ['local', 'http://127.0.0.1:11434/v1', 'llama3.1'],
    ['other', 'https://api.openai.com/v1', 'gpt-4.1-mini'],
  ])('%s defaults to %j and %j', (provider, base, model) => {
    expect(providerBaseUrl(runtime(provider))).toBe(base);
    expect(providerModel(runtime(provider))).toBe(model);
  });

  it.each([
    ['http://127.0.0.1:4177/', 'http://127.0.0.1:4177'],
    ['  http://127.0.0.1:4177/v1//  ', 'http://127.0.0.1:4177/v1'],
    ['http://host/v1', 'http://host/v1'],
    ['   ', 'https://api.openai.com/v1'],
  ])('a given address %j is called as %j', (given, called) => {
    expect(providerBaseUrl(runtime('openai', given))).toBe(called);
  });

  it('a given address and model count even for providers without defaults', () => {
    expect(providerBaseUrl(runtime('anthropic', 'http://proxy/v1/'))).toBe('http://proxy/v1');
    expect(providerModel(runtime('google', '', '  gemini-2.5-pro '))).toBe('gemini-2.5-pro');
  });
});
