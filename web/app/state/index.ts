// The page's state model: cells grouped by feature, the stored form, and the rules across records.

export { collectState, createAppState, normalizeAllState, type AppState } from "./app-state";
export { createInterfaceSetters } from "./interface-setters";
export type { AiSettingsCells, StoryCells, ToolCells } from "./record-cells";
export { normalizeRecordState, type NormalizedChats, type RecordState } from "./record-rules";
export {
  DEFAULT_SD_SETTINGS,
  DEFAULT_TTS_SETTINGS,
  normalizeSdSettings,
  normalizeTtsSettings,
  type SdSettings,
  type SpeechTimingMode,
  type TtsSettings,
} from "../../tools";
export {
  AUTO_LOCK_MINUTES,
  normalizeAutoLockMinutes,
  onlyWhenTrue,
  unlessFalse,
} from "./setting-parsers";
export type { DialogFlagCells, ShellCells, WorkspaceCells } from "./shell-cells";
export {
  LEGACY_CHAT_KEY,
  PERSISTED_KEYS,
  type AppStateSnapshot,
  type PersistedKey,
  type StateWrite,
  type UiResumeState,
} from "./snapshot";
export {
  createStateEncoder,
  fullBatch,
  storedText,
  type EncodedEntry,
  type StatePiece,
  type StateEncoder,
} from "./state-encoder";
export { LARGE_TEXT_CHARS, type LargeText, type SplicedText } from "./large-texts";
export { installStateRules, isValidSenderSelection } from "./state-rules";
export { chatRecordDeps } from "./chat-record-deps";
