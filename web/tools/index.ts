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
export { createImageJob, type ImageJob, type ImageJobDeps } from "./pictures/image-job";
export {
  createImagePromptTools,
  type ImagePromptToolDeps,
  type ImagePromptTools,
  type PromptAi,
} from "./pictures/image-prompt-tools";
export { registerPictureEscapes } from "./pictures/picture-escapes";
export {
  applyPictureResume,
  buildPictureResume,
  PICTURE_WORKSPACE,
  type PictureResume,
} from "./pictures/picture-resume";
export { registerSpeechSettingsEscape } from "./speech/speech-settings-escape";
export { ImageDialog } from "./pictures/ImageDialog";
export { ScenePanel } from "./pictures/ScenePanel";
export { SpeechSettingsDialog } from "./speech/SpeechSettingsDialog";
