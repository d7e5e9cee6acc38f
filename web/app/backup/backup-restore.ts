import {
  defaultAiParams,
  normalizeAiParams,
  normalizeChatTemplateProfiles,
  START_PRESET_IDS,
  type AiParams,
} from "../../ai";
import {
  parseChatControlLayout,
  parseInputMode,
  parseToolbarLayout,
  type ChatContext,
  type InputMode,
  type LeftPanelTab,
} from "../../chat";
import {
  normalizePacmanScores,
  normalizeSnakeScores,
  normalizeSokobanRecords,
  normalizeStixScores,
  normalizeTetrisScores,
  SOKOBAN_LEVEL_COUNT,
  type PacmanHighScore,
  type SnakeHighScore,
  type SokobanRecord,
  type StixHighScore,
  type TetrisHighScore,
} from "../../games";
import {
  normalizeCharacter,
  normalizeChat,
  normalizeGroup,
  normalizePlayer,
  type ChatMemory,
  type ChatRecord,
} from "../../records";
import { chatFontOr, normalizeAccentColor, parseUiScale } from "../../shell/appearance";
import { isLanguage, type Language } from "../../shell/languages";
import { isObject, type JsonObject } from "../../shell/record-helpers";
import {
  normalizeLoreEntry,
  normalizeScene,
  normalizeStorylineSettings,
  resetStorylinesForInputMode,
} from "../../story";
import {
  DEFAULT_TTS_SETTINGS,
  normalizeSdSettings,
  normalizeTheaterSession,
  normalizeTtsSettings,
  type TtsSettings,
} from "../../tools";
import {
  chatRecordDeps,
  normalizeAutoLockMinutes,
  normalizeRecordState,
  type AppStateSnapshot,
  type RecordState,
} from "../state";

// A backup's values over the current state, computed whole before any cell changes, so that a
// backup that cannot be restored changes nothing. Where a rule keeps a value, the current one
// stays when the backup's member is missing or of the wrong kind.

export interface RestoreCurrent {
  readonly snapshot: AppStateSnapshot;
  readonly activeCharacterId: string;
  readonly activePlayerId: string;
  readonly activeGroupId: string;
  readonly activeSceneId: string;
  readonly activeLoreId: string;
}

/** The settings a backup brings, as the snapshot holds them. */
export type RestoredSettings = Pick<
  AppStateSnapshot,
  | "aiParams"
  | "chatTemplateProfiles"
  | "sdSettings"
  | "ttsSettings"
  | "isLightMode"
  | "uiScaleMode"
  | "spellcheckEnabled"
  | "showWindowsVoiceTypingButton"
  | "responseDisplayMode"
  | "playerInputMode"
  | "showPlayerInputModeHint"
  | "quoteValidationEnabled"
  | "toolbarLayout"
  | "chatControlLayout"
  | "storylineSettings"
  | "accentColor"
  | "chatFont"
  | "isLeftPanelVisible"
  | "isRightPanelVisible"
  | "isChatControlsVisible"
  | "isMessageSenderBarVisible"
  | "securityAutoLockMinutes"
>;

/** The left panel's view of the chat that opens after the import. */
export interface OpenChatView {
  activeTab: LeftPanelTab;
  activeChatContext: ChatContext;
}

export interface RestoredState {
  records: RecordState;
  settings: RestoredSettings;
  tetrisHighScores: TetrisHighScore[];
  snakeHighScores: SnakeHighScore[];
  stixHighScores: StixHighScore[];
  pacmanHighScores: PacmanHighScore[];
  sokobanRecords: SokobanRecord[];
  /** Set when a restored chat opens; null when the selection's chat has to be opened. */
  openChatView: OpenChatView | null;
  /** The full-screen state the backup asks for; null keeps the window as it is. */
  fullscreen: boolean | null;
}

function recordList<T>(value: unknown, normalize: (item: unknown) => T | null): T[] {
  if (!Array.isArray(value)) return [];
  return value.map(normalize).filter((item): item is T => item !== null);
}

function boolOr(value: unknown, current: boolean): boolean {
  return typeof value === "boolean" ? value : current;
}

function restoredLanguage(backup: JsonObject, current: Language): Language {
  return isLanguage(backup.currentLang) ? backup.currentLang : current;
}

/** The chats, with the story so far started over when the backup brings another input mode. */
function restoredChats(backup: JsonObject, lang: Language, aiParams: AiParams, mode: InputMode) {
  const deps = chatRecordDeps(lang, aiParams);
  const chats = recordList(backup.chats, (value) => normalizeChat(value, deps));
  const backupMode = parseInputMode(backup.playerInputMode);
  if (!backupMode || backupMode === mode) return { chats, playerInputMode: mode };
  return {
    chats: resetStorylinesForInputMode(chats, lang),
    playerInputMode: backupMode,
  };
}

function restoredTts(value: unknown, current: TtsSettings): TtsSettings {
  if (!isObject(value)) return current;
  // A missing address counts as empty, which falls back to the default speech address.
  return normalizeTtsSettings(value, DEFAULT_TTS_SETTINGS);
}

function restoredSettings(
  backup: JsonObject,
  current: AppStateSnapshot,
  aiParams: AiParams,
  playerInputMode: InputMode,
): RestoredSettings {
  const b = backup;
  return {
    aiParams,
    chatTemplateProfiles: normalizeChatTemplateProfiles(b.chatTemplateProfiles, START_PRESET_IDS),
    sdSettings: isObject(b.sdSettings)
      ? normalizeSdSettings(b.sdSettings, current.sdSettings)
      : current.sdSettings,
    ttsSettings: restoredTts(b.ttsSettings, current.ttsSettings),
    isLightMode: boolOr(b.isLightMode, current.isLightMode),
    uiScaleMode: parseUiScale(b.uiScaleMode),
    spellcheckEnabled: boolOr(b.spellcheckEnabled, current.spellcheckEnabled),
    showWindowsVoiceTypingButton: b.showWindowsVoiceTypingButton === true,
    responseDisplayMode:
      b.responseDisplayMode === "complete" || b.responseDisplayMode === "live"
        ? b.responseDisplayMode
        : current.responseDisplayMode,
    playerInputMode,
    showPlayerInputModeHint: b.showPlayerInputModeHint !== false,
    quoteValidationEnabled: boolOr(b.quoteValidationEnabled, true),
    toolbarLayout: parseToolbarLayout(b.toolbarLayout),
    chatControlLayout: parseChatControlLayout(b.chatControlLayout),
    storylineSettings: normalizeStorylineSettings(b.storylineSettings),
    accentColor:
      typeof b.accentColor === "string"
        ? normalizeAccentColor(b.accentColor, current.accentColor)
        : current.accentColor,
    chatFont: chatFontOr(b.chatFont, current.chatFont),
    isLeftPanelVisible: boolOr(b.isLeftPanelVisible, current.isLeftPanelVisible),
    isRightPanelVisible: boolOr(b.isRightPanelVisible, current.isRightPanelVisible),
    isChatControlsVisible: boolOr(b.isChatControlsVisible, true),
    isMessageSenderBarVisible: boolOr(b.isMessageSenderBarVisible, true),
    securityAutoLockMinutes: normalizeAutoLockMinutes(b.securityAutoLockMinutes),
  };
}

/** Opens the backup's chat when it names a restored one, with the tab and partner it needs. */
function settleOpenChat(
  records: RecordState,
  wanted: unknown,
): { records: RecordState; openChatView: OpenChatView | null } {
  const chat: ChatRecord | undefined =
    typeof wanted === "string" ? records.chats.find((c) => c.id === wanted) : undefined;
  if (!chat) return { records: { ...records, activeChatId: "" }, openChatView: null };
  const settled = { ...records, activeChatId: chat.id, activePlayerId: chat.playerId };
  if (chat.mode === "free") {
    return { records: settled, openChatView: { activeTab: "player", activeChatContext: "free" } };
  }
  if (chat.isGroup) {
    const activeGroupId = chat.groupId ?? records.groups[0]?.id ?? "";
    return {
      records: { ...settled, activeGroupId },
      openChatView: { activeTab: "group", activeChatContext: "group" },
    };
  }
  const activeCharacterId = chat.charId ?? records.characters[0]?.id ?? "";
  return {
    records: { ...settled, activeCharacterId },
    openChatView: { activeTab: "char", activeChatContext: "char" },
  };
}

/** The whole restored state; throws when the backup is not an object with a version text. */
export function restoreBackup(backup: unknown, current: RestoreCurrent): RestoredState {
  if (!isObject(backup) || typeof backup.version !== "string") {
    throw new Error("The backup has no version text.");
  }
  const now = current.snapshot;
  const lang = restoredLanguage(backup, now.lang);
  // The chats' missing sampling values are filled from the restored parameters.
  const aiParams = normalizeAiParams(backup.aiParams, defaultAiParams());
  const { chats, playerInputMode } = restoredChats(backup, lang, aiParams, now.playerInputMode);
  const records = normalizeRecordState({
    lang,
    characters: recordList(backup.characters, normalizeCharacter),
    players: recordList(backup.players, normalizePlayer),
    groups: recordList(backup.groups, normalizeGroup),
    activeCharacterId: current.activeCharacterId,
    activePlayerId: current.activePlayerId,
    activeGroupId: current.activeGroupId,
    chats,
    chatMemory: isObject(backup.chatMemory) ? ({ ...backup.chatMemory } as ChatMemory) : {},
    activeChatId: "",
    sceneBook: recordList(backup.sceneBook, normalizeScene),
    activeSceneId: current.activeSceneId,
    lorebook: recordList(backup.lorebook, normalizeLoreEntry),
    activeLoreId: current.activeLoreId,
    theaterSessions: recordList(backup.theaterSessions, (v) => normalizeTheaterSession(v, lang)),
    activeTheaterSessionId:
      typeof backup.activeTheaterSessionId === "string" ? backup.activeTheaterSessionId : "",
  });
  const settled = settleOpenChat(records, backup.activeChatId);
  return {
    records: settled.records,
    openChatView: settled.openChatView,
    settings: restoredSettings(backup, now, aiParams, playerInputMode),
    tetrisHighScores: normalizeTetrisScores(backup.tetrisHighScores),
    snakeHighScores: normalizeSnakeScores(backup.snakeHighScores),
    stixHighScores: normalizeStixScores(backup.stixHighScores),
    pacmanHighScores: normalizePacmanScores(backup.pacmanHighScores),
    sokobanRecords: normalizeSokobanRecords(backup.sokobanRecords, SOKOBAN_LEVEL_COUNT),
    fullscreen: typeof backup.isFullscreen === "boolean" ? backup.isFullscreen : null,
  };
}
