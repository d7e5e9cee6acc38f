import { batch } from "@preact/signals";
import { createGameResultLists } from "../../games";
import { createAiSettingsCells, createStoryCells, createToolCells } from "./record-cells";
import { createChatCells, createProfileCells, createLayoutCells } from "../../chat";
import { normalizeRecordState, type NormalizedChats, type RecordState } from "./record-rules";
import { createAppearanceCells } from "../../shell/appearance";
import { createDialogFlagCells, createShellCells, createWorkspaceCells } from "./shell-cells";
import { createLoreDraftCells } from "../../story/lorebook";
import { createSceneDraftCells } from "../../story/scene-book";
import type { AppStateSnapshot, UiResumeState } from "./snapshot";

// Everything the page knows, as cells grouped by the feature that owns them. Created once per
// page and handed to the features; nothing here is a module-level global.

export function createAppState(options: { initialStatusLine: string }) {
  return {
    shell: createShellCells(options.initialStatusLine),
    profiles: createProfileCells(),
    chats: createChatCells(),
    story: createStoryCells(),
    tools: createToolCells(),
    games: createGameResultLists(),
    ai: createAiSettingsCells(),
    appearance: createAppearanceCells(),
    layout: createLayoutCells(),
    workspaces: createWorkspaceCells(),
    dialogFlags: createDialogFlagCells(),
    /** The lore draft generator's visibility, notes, error, progress and preview. */
    loreDrafts: createLoreDraftCells(),
    /** The scene book's AI variation and draft generator. */
    sceneDrafts: createSceneDraftCells(),
  };
}

export type AppState = ReturnType<typeof createAppState>;

/** The 43 persisted values as the cells hold them now; the resume record is built by its owner. */
export function collectState(state: AppState, uiResumeState: UiResumeState): AppStateSnapshot {
  const { shell, profiles, chats, story, tools, games, ai, appearance, layout } = state;
  return {
    lang: shell.lang.value,
    chats: chats.chats.value,
    activeChatId: chats.activeChatId.value,
    chatMemory: chats.chatMemory.value,
    characters: profiles.characters.value,
    players: profiles.players.value,
    groups: profiles.groups.value,
    sceneBook: story.sceneBook.value,
    lorebook: story.lorebook.value,
    theaterSessions: tools.theaterSessions.value,
    tetrisHighScores: games.tetrisHighScores.value,
    snakeHighScores: games.snakeHighScores.value,
    stixHighScores: games.stixHighScores.value,
    pacmanHighScores: games.pacmanHighScores.value,
    sokobanRecords: games.sokobanRecords.value,
    activeTheaterSessionId: tools.activeTheaterSessionId.value,
    uiResumeState,
    aiParams: ai.aiParams.value,
    chatTemplateProfiles: ai.chatTemplateProfiles.value,
    sdSettings: tools.sdSettings.value,
    ttsSettings: tools.ttsSettings.value,
    koboldCppPath: ai.koboldCppPath.value,
    modelDirectory: ai.modelDirectory.value,
    hardwareProfile: ai.hardwareProfile.value,
    isLightMode: appearance.isLightMode.value,
    uiScaleMode: appearance.uiScaleMode.value,
    spellcheckEnabled: layout.spellcheckEnabled.value,
    showWindowsVoiceTypingButton: layout.showWindowsVoiceTypingButton.value,
    responseDisplayMode: layout.responseDisplayMode.value,
    playerInputMode: layout.playerInputMode.value,
    showPlayerInputModeHint: layout.showPlayerInputModeHint.value,
    quoteValidationEnabled: layout.quoteValidationEnabled.value,
    toolbarLayout: layout.toolbarLayout.value,
    chatControlLayout: layout.chatControlLayout.value,
    storylineSettings: story.storylineSettings.value,
    accentColor: appearance.accentColor.value,
    chatFont: appearance.chatFont.value,
    isLeftPanelVisible: layout.isLeftPanelVisible.value,
    isRightPanelVisible: layout.isRightPanelVisible.value,
    isChatControlsVisible: layout.isChatControlsVisible.value,
    isMessageSenderBarVisible: layout.isMessageSenderBarVisible.value,
    securityAutoLockMinutes: shell.securityAutoLockMinutes.value,
    isFullscreen: appearance.isFullscreen.value,
  };
}

function readRecordState({ shell, profiles, chats, story, tools }: AppState): RecordState {
  return {
    lang: shell.lang.peek(),
    characters: profiles.characters.peek(),
    players: profiles.players.peek(),
    groups: profiles.groups.peek(),
    activeCharacterId: profiles.activeCharacterId.peek(),
    activePlayerId: profiles.activePlayerId.peek(),
    activeGroupId: profiles.activeGroupId.peek(),
    chats: chats.chats.peek(),
    chatMemory: chats.chatMemory.peek(),
    activeChatId: chats.activeChatId.peek(),
    sceneBook: story.sceneBook.peek(),
    activeSceneId: story.activeSceneId.peek(),
    lorebook: story.lorebook.peek(),
    activeLoreId: story.activeLoreId.peek(),
    theaterSessions: tools.theaterSessions.peek(),
    activeTheaterSessionId: tools.activeTheaterSessionId.peek(),
  };
}

function writeRecordState({ shell, profiles, chats, story, tools }: AppState, next: RecordState) {
  batch(() => {
    shell.lang.value = next.lang;
    profiles.characters.value = next.characters;
    profiles.players.value = next.players;
    profiles.groups.value = next.groups;
    profiles.activeCharacterId.value = next.activeCharacterId;
    profiles.activePlayerId.value = next.activePlayerId;
    profiles.activeGroupId.value = next.activeGroupId;
    chats.chats.value = next.chats;
    chats.chatMemory.value = next.chatMemory;
    chats.activeChatId.value = next.activeChatId;
    story.sceneBook.value = next.sceneBook;
    story.activeSceneId.value = next.activeSceneId;
    story.lorebook.value = next.lorebook;
    story.activeLoreId.value = next.activeLoreId;
    tools.theaterSessions.value = next.theaterSessions;
    tools.activeTheaterSessionId.value = next.activeTheaterSessionId;
  });
}

/**
 * Enforces the rules across records on the current cells, in one update; `normalized`: the
 * chats a load has just built, as it hands them on.
 */
export function normalizeAllState(state: AppState, normalized?: NormalizedChats): void {
  writeRecordState(state, normalizeRecordState(readRecordState(state), normalized));
}
