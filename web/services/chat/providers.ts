// The chat-completions providers the owner can choose, and how a stored runtime resolves to the
// address and model actually called. Every provider is spoken to with the same OpenAI-compatible
// request; the ones without defaults are called only when the owner gives both address and model.

export const llmProviderValues = [
  'openai',
  'anthropic',
  'google',
  'mistral',
  'groq',
  'openrouter',
  'local',
  'other',
] as const;

export type LlmProvider = (typeof llmProviderValues)[number];

export interface LlmProviderEntry {
  value: LlmProvider;
  label: string;
  /** Empty when the provider has no OpenAI-compatible default. */
  defaultBaseUrl: string;
  defaultModel: string;
}

export const openAiBaseUrl = 'https://api.openai.com/v1';
const openAiModel = 'gpt-4.1-mini';

/** The providers in the order of the settings drop-down. */
export const llmProviders: readonly LlmProviderEntry[] = Object.freeze([
  { value: 'openai', label: 'OpenAI', defaultBaseUrl: openAiBaseUrl, defaultModel: openAiModel },
  { value: 'anthropic', label: 'Anthropic Claude', defaultBaseUrl: '', defaultModel: '' },
  { value: 'google', label: 'Google Gemini', defaultBaseUrl: '', defaultModel: '' },
  {
    value: 'mistral',
    label: 'Mistral',
    defaultBaseUrl: 'https://api.mistral.ai/v1',
    defaultModel: 'mistral-large-latest',
  },
  {
    value: 'groq',
    label: 'Groq',
    defaultBaseUrl: 'https://api.groq.com/openai/v1',
    defaultModel: 'llama-3.1-70b-versatile',
  },
  {
    value: 'openrouter',
    label: 'OpenRouter',
    defaultBaseUrl: 'https://openrouter.ai/api/v1',
    defaultModel: 'openai/gpt-4.1-mini',
  },
  {
    value: 'local',
    label: 'Local / Ollama',
    defaultBaseUrl: 'http://127.0.0.1:11434/v1',
    defaultModel: 'llama3.1',
  },
  { value: 'other', label: 'Otro / etc.', defaultBaseUrl: openAiBaseUrl, defaultModel: openAiModel },
]);

export function isLlmProvider(value: unknown): value is LlmProvider {
  return typeof value === 'string' && (llmProviderValues as readonly string[]).includes(value);
}

function providerEntry(provider: LlmProvider): LlmProviderEntry {
  // The table covers every provider value, so the lookup always succeeds.
  return llmProviders.find((entry) => entry.value === provider) ?? (llmProviders[0] as LlmProviderEntry);
}

interface ProviderChoice {
  provider: LlmProvider;
  baseUrl: string;
  model: string;
}

/** The address to call: the owner's (trimmed, without trailing "/") or the provider's default. */
export function providerBaseUrl(runtime: ProviderChoice): string {
  const given = runtime.baseUrl.trim().replace(/\/+$/, '');
  return given || providerEntry(runtime.provider).defaultBaseUrl;
}

/** The model to ask for: the owner's (trimmed) or the provider's default. */
export function providerModel(runtime: ProviderChoice): string {
  return runtime.model.trim() || providerEntry(runtime.provider).defaultModel;
}

/** The system message of every direct provider call. */
export const llmSystemPrompt =
  'Eres Solvane dentro de una prueba controlada KIPO1. Responde en español, convierte la petición en decisiones, acciones y evidencia verificable. No declares producción pública.';
