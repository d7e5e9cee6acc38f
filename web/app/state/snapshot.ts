import type {
  AiParams,
  ChatTemplateProfiles,
  HardwareProfile,
  ResponseDisplayMode,
} from "../../ai";
import type {
  CharacterGroup,
  CharacterProfile,
  ChatMemory,
  ChatRecord,
  PlayerProfile,
  LoreEntry,
  StorylineSettings,
} from "../../records";
import type { InputMode, ChatControlLayout, ToolbarLayout } from "../../chat";
import type {
  PacmanHighScore,
  SnakeHighScore,
  SokobanRecord,
  StixHighScore,
  TetrisHighScore,
} from "../../games";
import type { SceneBookEntry } from "../../story";
import type { TheaterSession, SdSettings, TtsSettings } from "../../tools";
import type { Language } from "../../shell/languages";
import type { UiScaleMode } from "../../shell/appearance";
import type { UiResumeState } from "../../shell/resume";

// The 43 values that every save writes, each under its own key in the native key-value store.

/** The resume record is built and read by the resume feature; the state only carries it. */
export type { UiResumeState } from "../../shell/resume";

/** The persisted values at one moment. Records are shared with the cells, never copied. */
export interface AppStateSnapshot {
  lang: Language;
  chats: readonly ChatRecord[];
  activeChatId: string;
  chatMemory: ChatMemory;
  characters: readonly CharacterProfile[];
  players: readonly PlayerProfile[];
  groups: readonly CharacterGroup[];
  sceneBook: readonly SceneBookEntry[];
  lorebook: readonly LoreEntry[];
  theaterSessions: readonly TheaterSession[];
  tetrisHighScores: readonly TetrisHighScore[];
  snakeHighScores: readonly SnakeHighScore[];
  stixHighScores: readonly StixHighScore[];
  pacmanHighScores: readonly PacmanHighScore[];
  sokobanRecords: readonly SokobanRecord[];
  activeTheaterSessionId: string;
  uiResumeState: UiResumeState;
  aiParams: AiParams;
  chatTemplateProfiles: ChatTemplateProfiles;
  sdSettings: SdSettings;
  ttsSettings: TtsSettings;
  koboldCppPath: string;
  modelDirectory: string;
  hardwareProfile: HardwareProfile;
  isLightMode: boolean;
  uiScaleMode: UiScaleMode;
  spellcheckEnabled: boolean;
  showWindowsVoiceTypingButton: boolean;
  responseDisplayMode: ResponseDisplayMode;
  playerInputMode: InputMode;
  showPlayerInputModeHint: boolean;
  quoteValidationEnabled: boolean;
  toolbarLayout: ToolbarLayout;
  chatControlLayout: ChatControlLayout;
  storylineSettings: StorylineSettings;
  accentColor: string;
  chatFont: string;
  isLeftPanelVisible: boolean;
  isRightPanelVisible: boolean;
  isChatControlsVisible: boolean;
  isMessageSenderBarVisible: boolean;
  securityAutoLockMinutes: number;
  isFullscreen: boolean;
}

/** The stored keys in the order of every batch write, with the field each one holds. */
export const PERSISTED_KEYS = [
  ["setting_language", "lang"],
  ["holma_rp_chats_v2", "chats"],
  ["holma_rp_active_chat", "activeChatId"],
  ["holma_rp_chat_memory", "chatMemory"],
  ["holma_rp_chars", "characters"],
  ["holma_rp_players", "players"],
  ["holma_rp_groups", "groups"],
  ["holma_rp_scenebook", "sceneBook"],
  ["holma_rp_lorebook", "lorebook"],
  ["holma_rp_theater_sessions", "theaterSessions"],
  ["holma_rp_tetris_highscores", "tetrisHighScores"],
  ["holma_rp_snake_highscores", "snakeHighScores"],
  ["holma_rp_stix_highscores", "stixHighScores"],
  ["holma_rp_pacman_highscores", "pacmanHighScores"],
  ["holma_rp_sokoban_records", "sokobanRecords"],
  ["holma_rp_active_theater_session", "activeTheaterSessionId"],
  ["holma_rp_ui_resume_state", "uiResumeState"],
  ["holma_rp_ai_params", "aiParams"],
  ["holma_rp_chat_templates", "chatTemplateProfiles"],
  ["holma_rp_sd_settings", "sdSettings"],
  ["holma_rp_tts_settings", "ttsSettings"],
  ["setting_koboldcpp_path", "koboldCppPath"],
  ["setting_model_directory", "modelDirectory"],
  ["setting_hardware_profile", "hardwareProfile"],
  ["setting_light_mode", "isLightMode"],
  ["setting_ui_scale", "uiScaleMode"],
  ["setting_spellcheck", "spellcheckEnabled"],
  ["setting_windows_voice_typing_button", "showWindowsVoiceTypingButton"],
  ["setting_response_display_mode", "responseDisplayMode"],
  ["setting_player_input_mode", "playerInputMode"],
  ["setting_player_input_hint_visible", "showPlayerInputModeHint"],
  ["setting_quote_validation", "quoteValidationEnabled"],
  ["setting_toolbar_layout", "toolbarLayout"],
  ["setting_chat_control_layout", "chatControlLayout"],
  ["setting_storyline", "storylineSettings"],
  ["setting_accent", "accentColor"],
  ["setting_font", "chatFont"],
  ["setting_left_panel_visible", "isLeftPanelVisible"],
  ["setting_right_panel_visible", "isRightPanelVisible"],
  ["setting_chat_controls_visible", "isChatControlsVisible"],
  ["setting_message_sender_bar_visible", "isMessageSenderBarVisible"],
  ["setting_security_auto_lock_minutes", "securityAutoLockMinutes"],
  ["setting_fullscreen", "isFullscreen"],
] as const satisfies readonly (readonly [string, keyof AppStateSnapshot])[];

export type PersistedKey = (typeof PERSISTED_KEYS)[number][0];

/** Read once when no chat list was ever stored; never written or deleted. */
export const LEGACY_CHAT_KEY = "holma_rp_chat";

export interface StateWrite {
  key: string;
  value: string;
}
