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
export { ImageDialog } from "./pictures/ImageDialog";
export { ScenePanel } from "./pictures/ScenePanel";
export { SpeechSettingsDialog } from "./speech/SpeechSettingsDialog";
export { createTheater, type Theater, type TheaterDeps } from "./theater/theater-feature";
export { createTheaterRunState, type TheaterRunState } from "./theater/theater-run-state";
export { TheaterWorkspace } from "./theater/TheaterWorkspace";
export type { TheaterViewSources } from "./theater/theater-view-sources";
