export { callChatCompletions, type TurnReply } from './chatCompletions';
export type { ChatTurn } from './chatTurn';
export { buildDesktopTurn } from './desktopTurn';
export {
  clearLlmRuntime,
  defaultLlmRuntime,
  hydrateLlmRuntime,
  llmRuntimeStorageKey,
  loadLlmRuntime,
  saveLlmRuntime,
  type LlmRuntime,
  type LlmRuntimeInput,
} from './llmRuntime';
export { localReply, type ChatReplyText } from './localReply';
export {
  isLlmProvider,
  llmProviders,
  llmSystemPrompt,
  openAiBaseUrl,
  providerBaseUrl,
  providerModel,
  type LlmProvider,
  type LlmProviderEntry,
} from './providers';
export { submitTurn, turnsPath, type SubmitTurnDependencies } from './submitTurn';
