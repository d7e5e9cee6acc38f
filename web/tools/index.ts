// The tools, theater, speech and pictures: what other features may import.

export {
  DEFAULT_NARRATOR_VOICE,
  DEFAULT_ROLE_VOICE,
  MAX_CONTINUATION_REQUESTS,
  MAX_THEATER_MESSAGES,
  MAX_THEATER_ROLES,
  normalizeTheaterRole,
  normalizeTheaterSession,
  THEATER_MESSAGE_MAX_CHARS,
  type TheaterCompletionState,
  type TheaterMessage,
  type TheaterRole,
  type TheaterSession,
} from "./theater-records";
export {
  DEFAULT_SD_SETTINGS,
  DEFAULT_SD_URL,
  DEFAULT_TTS_SETTINGS,
  DEFAULT_TTS_URL,
  normalizeSdSettings,
  normalizeTtsSettings,
  type SdSettings,
  type SpeechTimingMode,
  type TtsSettings,
} from "./services/service-settings";
export {
  createServicePolicy,
  isRemoteServiceUrl,
  type OutsideService,
  type ServicePolicy,
} from "./services/service-policy";
export {
  EXTERNAL_SERVICE_STRINGS,
  type ExternalServiceStrings,
} from "./services/external-service-strings";
export {
  createSpeechChannel,
  type SpeechAudio,
  type SpeechChannel,
  type SpeechChannelDeps,
  type TtsStatus,
} from "./speech/speech-channel";
export { createSpeechOnFirstUse, type SpeechOnFirstUse } from "./speech/speech-on-first-use";
export { createImageJob, type ImageJob, type ImageJobDeps } from "./pictures/image-job";
export {
  createImagePromptTools,
  type ImagePromptToolDeps,
  type ImagePromptTools,
  type PromptAi,
} from "./pictures/image-prompt-tools";
export { registerPictureEscapes } from "./pictures/picture-escapes";
export { registerSpeechSettingsEscape } from "./speech/speech-settings-escape";
export { ScenePanel } from "./pictures/ScenePanel";

// The writing tools: proofreading, message rewrite, draft enhancement, scene and lore drafting
export type { ToolAi } from "./writing/tool-request";
export type { ChatToolSources, WritingToolDeps } from "./writing/tool-deps";
export type { ToolViewDeps } from "./writing/tool-view-deps";
export { collectKnownTerms } from "./writing/known-terms";
export { writingToolLabels } from "./writing/writing-tool-labels";
export { createToolTexts, type ToolTexts } from "./writing/tool-texts";
export {
  createProofreader,
  PROOFREAD_MAX_CHARS,
  type Proofreader,
  type ProofreaderDeps,
} from "./proofreading/proofreader-model";
export {
  PROOFREAD_KINDS,
  type ProofreaderTarget,
  type ProofreadFields,
  type ProofreadKind,
} from "./proofreading/proofread-targets";
export {
  createMessageRewrite,
  type MessageRewrite,
  type MessageRewriteDeps,
} from "./message-rewrite/message-rewrite-model";
export {
  createDraftEnhancer,
  ENHANCE_MAX_CHARS,
  type DraftEnhancer,
  type DraftEnhancerDeps,
} from "./draft-enhancer/draft-enhancer-model";
export {
  createSceneTools,
  type SceneDraftCellsIn,
  type SceneTools,
  type SceneToolsDeps,
} from "./scene-lore-drafting/scene-tools";
export {
  createLoreDrafter,
  type LoreDraftCellsIn,
  type LoreDrafter,
  type LoreDrafterDeps,
} from "./scene-lore-drafting/lore-drafter";
export { createTheater, type Theater, type TheaterDeps } from "./theater/theater-feature";
export { createTheaterRunState, type TheaterRunState } from "./theater/theater-run-state";
export { createTheaterViewCells, type TheaterViewCells } from "./theater/theater-view-cells";
export type { TheaterViewSources } from "./theater/theater-view-sources";
