// What other features use of the AI control.

export { createAiModel, type AiModel, type AiModelDeps, type AiSettingCells } from "./ai-model";

// KoboldCpp over HTTP
export {
  createKoboldClient,
  KOBOLD_BASE_URL,
  KOBOLD_PATHS,
  readContextLength,
  type KoboldClient,
} from "./kobold-client";
export { fetchWithTimeout, timeoutMessage } from "./fetch-with-timeout";
export {
  buildStreamedCompletionRequest,
  buildUtilityCompletionRequest,
  chatContextLimit,
  type StreamedCompletionOptions,
  type UtilitySampling,
} from "./completion-requests";
export * from "./utility-sampling";
export { completionText, readUsage, type CompletionUsage } from "./completion-reply";
export {
  EMPTY_AI_RESPONSE,
  handleStreamData,
  INVALID_AI_RESPONSE,
  INVALID_STREAMING_RESPONSE,
  readCompletionStream,
  type StreamTarget,
} from "./stream-reader";
export {
  estimateMessagesTokens,
  estimateTokens,
  parseTokenCount,
  type ChatRole,
  type RequestMessage,
} from "./token-estimate";

// The generation session
export {
  AI_REQUEST_TIMEOUT_MS,
  createGenerationSession,
  type GenerationFailure,
  type GenerationPhase,
  type GenerationSession,
  type LiveScrollHost,
  type OutputMeasure,
  type SpeechStreamHooks,
} from "./generation-session";
export { NO_GENERATION_CONTROLLER, streamChatCompletion } from "./streamed-completion";
export {
  computeTokensPerSecond,
  formatElapsed,
  formatTimeToFirstToken,
  formatTokensPerSecond,
  generationHealthWarning,
  isWarningLine,
} from "./generation-measures";
export { DEFAULT_SPEAKER, generationPhaseLabel, generationText } from "./generation-texts";
export { liveReplyBody, showsTypingIndicator, type ResponseDisplayMode } from "./live-reply";

// The AI task slot and the waiting-time games
export {
  abortError,
  createAiTaskSlot,
  isAbortError,
  NO_TASK_CONTROLLER,
  USER_CANCELLED,
  type AiTaskSlot,
} from "./ai-task-slot";
export { messageContent, requestUtilityCompletion } from "./utility-completion";
export {
  AI_TASK_KINDS,
  aiActivityKind,
  aiTaskPhaseLabel,
  aiTaskStrings,
  aiTaskTitle,
  type AiTaskKind,
  type AiTaskPhase,
  type KoboldStatus,
} from "./ai-activity";
export { aiActivityHint, type AiActivityKind } from "./ai-activity-hints";
export { AI_TASK_STRINGS, type AiTaskStrings } from "./ai-task-strings";
export {
  createWaitingGames,
  WAITING_GAME_IDS,
  type ImageJobHooks,
  type TheaterHooks,
  type WaitingGameId,
  type WaitingGames,
} from "./waiting-games";

// Model families and the catalogue
export {
  architectureLabel,
  detectionText,
  detectModelFamily,
  filterModelCatalog,
  UNKNOWN_MODEL_FAMILY,
  type ModelFamily,
} from "./model-family";
export { MODEL_SERIES, type ModelSeries } from "./model-series";
// The help compendium knows the same list as the model family catalogue.
export { MODEL_SERIES as MODEL_FAMILY_CATALOG } from "./model-series";
export { familySourceText, modelFamilyLabel, modelFamilyLabels } from "./model-family-labels";
export { MODEL_FAMILY_STRINGS, modelFamilyStrings } from "./model-family-strings";
export { EMPTY_GGUF_METADATA, normalizeGgufMetadata, type GgufMetadata } from "./gguf-metadata";
export { NO_MODEL_NAME, type LoadedModel } from "./loaded-model";
export { DOWNLOAD_CARD_TEXTS, RECOMMENDED_DOWNLOADS } from "./recommended-downloads";
export { VRAM_GUIDE } from "./vram-guide";

// Sampling values and start presets
export {
  defaultAiParams,
  DRY_SEQUENCE_BREAKERS,
  MAX_CONTEXT_TOKENS,
  MIN_CONTEXT_TOKENS,
  normalizeAiParams,
  type AiParams,
} from "./sampling-params";
export {
  START_PRESET_IDS,
  START_PRESETS,
  type StartPreset,
  type StartPresetId,
} from "./start-presets";
export {
  layPresetOver,
  matchingPresetId,
  presetById,
  presetMatches,
  profileModelKey,
  readProfileMode,
  type AiProfileMode,
} from "./preset-rules";
export { START_PROFILE_STRINGS } from "./start-profile-strings";
export type { ChatAiSettings, SamplingChats, SamplingModel } from "./sampling-model";

// Chat templates
export {
  DEFAULT_CHAT_TEMPLATE,
  EOT_STOP_STRING,
  modelFileKey,
  normalizeChatTemplate,
  normalizeChatTemplateProfiles,
  resolveChatTemplate,
  runningTemplateDiffers,
  setChatTemplateProfile,
  type ChatTemplateOptions,
  type ChatTemplateProfiles,
} from "./chat-templates";
export { CHAT_TEMPLATE_STRINGS, chatTemplateStrings } from "./chat-template-strings";
export type { ChatTemplateState, TemplateDialogs } from "./chat-template-state";

// Hardware and the system monitor's figures
export {
  buildLaunchOptions,
  DEFAULT_HARDWARE_PROFILE,
  normalizeHardwareProfile,
  type HardwareProfile,
  type KoboldLaunchOptions,
} from "./hardware-profile";
export {
  cpuInfoLine,
  formatCount,
  INITIAL_SYSTEM_INFO,
  showsVram,
  usagePercent,
  type SystemInfo,
} from "./system-figures";

// Views
export { AiProgressOverlay, type AiProgressOverlayProps } from "./AiProgressOverlay";
export { LiveReplyReadout } from "./LiveReplyReadout";
export type { SpeechReadout } from "./GenerationFigures";

// The server control: start and stop, the locations, the inspection and the health poll
export { createServerControl, type ServerControl, type ServerControlDeps } from "./server-control";
export { nativeKoboldCommands, type KoboldCommands } from "./kobold-commands";
export type {
  HardwareDetection,
  KoboldCapabilities,
  KoboldInspection,
  KoboldStartResult,
} from "./kobold-records";
export type { FileDialogOptions, ServerDialogs } from "./server-dialogs";
export type { HelperServers, HelperService } from "./helper-server-probes";
export { RESTART_GUARD_MS } from "./server-start";
export { createSystemMonitor, type SystemMonitor as SystemMonitorModel } from "./system-monitor";
export { createAiConfig, type AiConfig, type AiConfigDeps } from "./ai-config";
export type { HardwarePanelSources } from "./HardwarePanel";
export type { SystemMonitorSources } from "./SystemMonitor";
export type { TemplateStatusSources } from "./ChatTemplateStatusBlock";
export type { AiConfigSources } from "./AiConfigDialog";
export { aiStartupHooks, type AiHooks } from "./ai-startup";
export { ServerButton } from "./ServerButton";
export { createAiScreens, type AiScreens, type AiScreensDeps } from "./ai-screens";
