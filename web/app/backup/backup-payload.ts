import { APP_VERSION_TEXT } from "../../shell/app-version";
import type { AppStateSnapshot } from "../state";

// What a full backup holds: every persisted value but the machine-bound ones (the KoboldCpp
// path, the model folder, the hardware profile) and the view's resume record, in a fixed order.

export const ENCRYPTED_BACKUP_FORMAT = "zanto-encrypted-backup";
export const BACKUP_FILE_NAME = "zanto_database_backup_verschluesselt.zanto-backup";
export const BACKUP_FILE_TYPE = "application/json";
export const BACKUP_FILE_ACCEPT = "application/json,.json,.zanto-backup";
export const BACKUP_IMPORT_MAX_BYTES = 280 * 1024 * 1024;

type PayloadFields = Omit<
  AppStateSnapshot,
  "lang" | "uiResumeState" | "koboldCppPath" | "modelDirectory" | "hardwareProfile"
>;

export type DatabaseBackupPayload = { version: string; currentLang: string } & PayloadFields;

/** The payload with its members in the order the file format has them. */
export function buildBackupPayload(snapshot: AppStateSnapshot): DatabaseBackupPayload {
  return {
    version: APP_VERSION_TEXT,
    currentLang: snapshot.lang,
    characters: snapshot.characters,
    players: snapshot.players,
    groups: snapshot.groups,
    chats: snapshot.chats,
    activeChatId: snapshot.activeChatId,
    chatMemory: snapshot.chatMemory,
    sceneBook: snapshot.sceneBook,
    lorebook: snapshot.lorebook,
    theaterSessions: snapshot.theaterSessions,
    tetrisHighScores: snapshot.tetrisHighScores,
    snakeHighScores: snapshot.snakeHighScores,
    stixHighScores: snapshot.stixHighScores,
    pacmanHighScores: snapshot.pacmanHighScores,
    sokobanRecords: snapshot.sokobanRecords,
    activeTheaterSessionId: snapshot.activeTheaterSessionId,
    aiParams: snapshot.aiParams,
    chatTemplateProfiles: snapshot.chatTemplateProfiles,
    sdSettings: snapshot.sdSettings,
    ttsSettings: snapshot.ttsSettings,
    isLightMode: snapshot.isLightMode,
    uiScaleMode: snapshot.uiScaleMode,
    spellcheckEnabled: snapshot.spellcheckEnabled,
    showWindowsVoiceTypingButton: snapshot.showWindowsVoiceTypingButton,
    responseDisplayMode: snapshot.responseDisplayMode,
    playerInputMode: snapshot.playerInputMode,
    showPlayerInputModeHint: snapshot.showPlayerInputModeHint,
    quoteValidationEnabled: snapshot.quoteValidationEnabled,
    toolbarLayout: snapshot.toolbarLayout,
    chatControlLayout: snapshot.chatControlLayout,
    storylineSettings: snapshot.storylineSettings,
    accentColor: snapshot.accentColor,
    chatFont: snapshot.chatFont,
    isLeftPanelVisible: snapshot.isLeftPanelVisible,
    isRightPanelVisible: snapshot.isRightPanelVisible,
    isChatControlsVisible: snapshot.isChatControlsVisible,
    isMessageSenderBarVisible: snapshot.isMessageSenderBarVisible,
    securityAutoLockMinutes: snapshot.securityAutoLockMinutes,
    isFullscreen: snapshot.isFullscreen,
  };
}

/** The current time as ISO 8601 in UTC with milliseconds, as files record their creation. */
export function isoTimestamp(now: Date = new Date()): string {
  return now.toISOString();
}
