import { batch, type Signal } from "@preact/signals";
import type { AppState } from "../state";
import type { RestoredState } from "./backup-restore";

// Writing a restored state into the page's cells, and taking back what was there before.

type Assignment = readonly [Signal<unknown>, unknown];

function cell<T>(target: Signal<T>, value: T): Assignment {
  return [target, value];
}

function assignments(state: AppState, restored: RestoredState): Assignment[] {
  const { shell, profiles, chats, story, tools, games, ai, appearance, layout } = state;
  const { records: r, settings: s } = restored;
  const list: Assignment[] = [
    cell(shell.lang, r.lang),
    cell(profiles.characters, r.characters),
    cell(profiles.players, r.players),
    cell(profiles.groups, r.groups),
    cell(profiles.activeCharacterId, r.activeCharacterId),
    cell(profiles.activePlayerId, r.activePlayerId),
    cell(profiles.activeGroupId, r.activeGroupId),
    cell(chats.chats, r.chats),
    cell(chats.chatMemory, r.chatMemory),
    cell(chats.activeChatId, r.activeChatId),
    cell(story.sceneBook, r.sceneBook),
    cell(story.activeSceneId, r.activeSceneId),
    cell(story.lorebook, r.lorebook),
    cell(story.activeLoreId, r.activeLoreId),
    cell(tools.theaterSessions, r.theaterSessions),
    cell(tools.activeTheaterSessionId, r.activeTheaterSessionId),
    cell(games.tetrisHighScores, restored.tetrisHighScores),
    cell(games.snakeHighScores, restored.snakeHighScores),
    cell(games.stixHighScores, restored.stixHighScores),
    cell(games.pacmanHighScores, restored.pacmanHighScores),
    cell(games.sokobanRecords, restored.sokobanRecords),
    cell(ai.aiParams, s.aiParams),
    cell(ai.chatTemplateProfiles, s.chatTemplateProfiles),
    cell(tools.sdSettings, s.sdSettings),
    cell(tools.ttsSettings, s.ttsSettings),
    cell(appearance.isLightMode, s.isLightMode),
    cell(appearance.uiScaleMode, s.uiScaleMode),
    cell(appearance.accentColor, s.accentColor),
    cell(appearance.chatFont, s.chatFont),
    cell(layout.spellcheckEnabled, s.spellcheckEnabled),
    cell(layout.showWindowsVoiceTypingButton, s.showWindowsVoiceTypingButton),
    cell(layout.responseDisplayMode, s.responseDisplayMode),
    cell(layout.playerInputMode, s.playerInputMode),
    cell(layout.showPlayerInputModeHint, s.showPlayerInputModeHint),
    cell(layout.quoteValidationEnabled, s.quoteValidationEnabled),
    cell(layout.toolbarLayout, s.toolbarLayout),
    cell(layout.toolbarCategory, "story"),
    cell(layout.toolbarMoreOpen, false),
    cell(layout.chatControlLayout, s.chatControlLayout),
    cell(layout.openCompactMenu, null),
    cell(story.storylineSettings, s.storylineSettings),
    cell(layout.isLeftPanelVisible, s.isLeftPanelVisible),
    cell(layout.isRightPanelVisible, s.isRightPanelVisible),
    cell(layout.isChatControlsVisible, s.isChatControlsVisible),
    cell(layout.isMessageSenderBarVisible, s.isMessageSenderBarVisible),
    cell(shell.securityAutoLockMinutes, s.securityAutoLockMinutes),
  ];
  if (restored.openChatView) {
    list.push(cell(profiles.activeTab, restored.openChatView.activeTab));
    list.push(cell(profiles.activeChatContext, restored.openChatView.activeChatContext));
  } else {
    // Opening the selection's chat may switch these; they are taken back with the rest.
    list.push(cell(profiles.activeTab, profiles.activeTab.peek()));
    list.push(cell(profiles.activeChatContext, profiles.activeChatContext.peek()));
  }
  if (restored.fullscreen !== null) list.push(cell(appearance.isFullscreen, restored.fullscreen));
  return list;
}

/** Writes the restored values in one update; the returned function puts the old ones back. */
export function applyRestoredState(state: AppState, restored: RestoredState): () => void {
  const writes = assignments(state, restored);
  const previous = writes.map(([target]) => cell(target, target.peek()));
  batch(() => {
    for (const [target, value] of writes) target.value = value;
  });
  return () => {
    batch(() => {
      for (const [target, value] of previous) target.value = value;
    });
  };
}
