// The page's state model: cells grouped by feature, the stored form, and the rules across records.

export { collectState, createAppState, normalizeAllState, type AppState } from "./app-state";
export { createInterfaceSetters } from "./interface-setters";
export type {
  AiSettingsCells,
  ChatCells,
  ChatContext,
  LeftPanelTab,
  ProfileCells,
  StoryCells,
  ToolCells,
} from "./record-cells";
export { normalizeRecordState, type RecordState } from "./record-rules";
export {
  DEFAULT_SD_SETTINGS,
  DEFAULT_TTS_SETTINGS,
  normalizeSdSettings,
  normalizeTtsSettings,
  type SdSettings,
  type SpeechTimingMode,
  type TtsSettings,
} from "./service-settings";
export {
  AUTO_LOCK_MINUTES,
  chatFontOr,
  CHAT_CONTROL_LAYOUTS,
  DEFAULT_ACCENT_COLOR,
  DEFAULT_CHAT_FONT,
  FONT_CHOICES,
  normalizeAccentColor,
  normalizeAutoLockMinutes,
  onlyWhenTrue,
  parseChatControlLayout,
  parseToolbarLayout,
  parseUiScale,
  TOOLBAR_LAYOUTS,
  UI_SCALE_MODES,
  unlessFalse,
  type ChatControlLayout,
  type ToolbarLayout,
  type UiScaleMode,
} from "./setting-parsers";
export type {
  AppearanceCells,
  CompactMenu,
  DialogFlagCells,
  LayoutCells,
  ShellCells,
  WorkspaceCells,
} from "./shell-cells";
export {
  LEGACY_CHAT_KEY,
  PERSISTED_KEYS,
  createStateEncoder,
  type AppStateSnapshot,
  type StateEncoder,
  type PersistedKey,
  type StateWrite,
  type UiResumeState,
} from "./snapshot";
export { installStateRules, isValidSenderSelection } from "./state-rules";
export { chatRecordDeps } from "./chat-record-deps";
