import { batch } from "@preact/signals";
import {
  DEFAULT_HARDWARE_PROFILE,
  normalizeAiParams,
  normalizeChatTemplateProfiles,
  normalizeHardwareProfile,
  START_PRESET_IDS,
} from "../../ai";
import {
  normalizeCharacter,
  normalizeChat,
  normalizeChatMemory,
  normalizeGroup,
  normalizeMessage,
  normalizePlayer,
  type ChatMessage,
} from "../../records";
import { parseInputMode, parseToolbarLayout, parseChatControlLayout } from "../../chat";
import { normalizeEach, parseJsonObject } from "../../shell/record-helpers";
import {
  readPacmanScores,
  readSnakeScores,
  readSokobanRecords,
  readStixScores,
  readTetrisScores,
} from "../../games";
import { normalizeLoreEntry, normalizeScene, normalizeStorylineSettings } from "../../story";
import { normalizeTheaterSession } from "../../tools";
import type { StateReads } from "../persistence";
import { chatFontOr, normalizeAccentColor } from "../../shell/appearance";
import {
  chatRecordDeps,
  LEGACY_CHAT_KEY,
  normalizeAllState,
  normalizeAutoLockMinutes,
  normalizeSdSettings,
  normalizeTtsSettings,
  onlyWhenTrue,
  unlessFalse,
  type AppState,
  type NormalizedChats,
  type UiResumeState,
} from "../state";
import { readParsedRecordList, readRecordList } from "./stored-record-list";

// The load of every stored key after the data-protection gate, one read after another in a
// fixed order, each value applied by its load rule as soon as it is read. Only the appearance
// settings are plain; every other key is protected, and a protected key that cannot be read
// (or a record list that is damaged) fails the whole load.

export interface LoadHooks {
  /** Creates and opens a chat for the current selection (the chat feature). */
  createChat: (messages: ChatMessage[]) => void;
  /** Reads the stored resume record (the resume feature); null when there is none. */
  parseUiResumeState: (text: string | null) => UiResumeState | null;
  /** Asks the window for full screen; rejects when it refuses. */
  setFullscreen: (on: boolean) => Promise<void>;
}

/** The messages of the single chat that versions before chat lists kept. */
function legacyMessages(text: string | null): ChatMessage[] {
  const value = parseJsonObject(text, []);
  if (!Array.isArray(value)) return [];
  return normalizeEach(value, normalizeMessage);
}

/** The stored open chat becomes the open one and selects its player, tab and partner. */
function openStoredChat({ chats, profiles }: AppState, chatId: string | null): void {
  const chat = chats.chats.peek().find((candidate) => candidate.id === chatId);
  if (!chat) return;
  batch(() => {
    chats.activeChatId.value = chat.id;
    profiles.activePlayerId.value = chat.playerId;
    if (chat.mode === "free") {
      profiles.activeTab.value = "player";
      profiles.activeChatContext.value = "free";
    } else if (chat.isGroup) {
      profiles.activeTab.value = "group";
      profiles.activeChatContext.value = "group";
      if (chat.groupId !== null) profiles.activeGroupId.value = chat.groupId;
    } else {
      profiles.activeTab.value = "char";
      profiles.activeChatContext.value = "char";
      if (chat.charId !== null) profiles.activeCharacterId.value = chat.charId;
    }
  });
}

/** Loads the profiles and chats; returns the chats as the chat normaliser built them. */
async function loadProfilesAndChats(
  state: AppState,
  reads: StateReads,
  hooks: LoadHooks,
): Promise<NormalizedChats> {
  const { profiles, chats, ai } = state;
  const lang = state.shell.lang.peek();
  const read = reads.readProtectedState;
  const list = async <T>(key: string, normalize: (value: unknown) => T | null) =>
    readRecordList(key, await read(key), normalize, lang);

  const characters = await list("holma_rp_chars", normalizeCharacter);
  if (characters.length > 0) profiles.characters.value = characters;
  const players = await list("holma_rp_players", normalizePlayer);
  if (players.length > 0) profiles.players.value = players;
  const groups = await list("holma_rp_groups", normalizeGroup);
  if (groups.length > 0) {
    profiles.groups.value = groups;
    profiles.activeGroupId.value = groups[0]?.id ?? "";
  }
  // Its entries name chats, which are read later; it is applied once they are.
  const storedMemory = parseJsonObject(await read("holma_rp_chat_memory"), {});
  const storedParams = parseJsonObject(await read("holma_rp_ai_params"), {});
  ai.aiParams.value = normalizeAiParams(storedParams, ai.aiParams.peek());
  const storedTemplates = parseJsonObject(await read("holma_rp_chat_templates"), {});
  ai.chatTemplateProfiles.value = normalizeChatTemplateProfiles(storedTemplates, START_PRESET_IDS);

  const { value: chatsText, parsed } = await reads.readStoredList("holma_rp_chats_v2");
  const deps = chatRecordDeps(lang, ai.aiParams.peek());
  const loaded = readParsedRecordList(
    "holma_rp_chats_v2",
    chatsText,
    parsed,
    (v) => normalizeChat(v, deps),
    lang,
  );
  chats.chats.value = loaded;
  chats.chatMemory.value = normalizeChatMemory(storedMemory, new Set(loaded.map((c) => c.id)));
  if (loaded.length > 0) {
    openStoredChat(state, await read("holma_rp_active_chat"));
  } else if (chatsText === null) {
    // Only a chat list that was never stored migrates the legacy chat: a stored empty list
    // means the user deleted every chat, and those must not come back.
    hooks.createChat(legacyMessages(await read(LEGACY_CHAT_KEY)));
  }
  return { language: lang, chats: new Set(loaded) };
}

async function loadBooksAndResults(state: AppState, reads: StateReads) {
  const { story, tools, games } = state;
  const lang = state.shell.lang.peek();
  const read = reads.readProtectedState;
  const list = async <T>(key: string, normalize: (value: unknown) => T | null) =>
    readRecordList(key, await read(key), normalize, lang);

  const scenes = await list("holma_rp_scenebook", normalizeScene);
  if (scenes.length > 0) {
    story.sceneBook.value = scenes;
    story.activeSceneId.value = scenes[0]?.id ?? "";
  }
  const lore = await list("holma_rp_lorebook", normalizeLoreEntry);
  if (lore.length > 0) {
    story.lorebook.value = lore;
    story.activeLoreId.value = lore[0]?.id ?? "";
  }
  const sessions = await list("holma_rp_theater_sessions", (v) => normalizeTheaterSession(v, lang));
  tools.theaterSessions.value = sessions;
  const activeSession = await read("holma_rp_active_theater_session");
  tools.activeTheaterSessionId.value = sessions.some((session) => session.id === activeSession)
    ? (activeSession ?? "")
    : (sessions[0]?.id ?? "");

  games.tetrisHighScores.value = readTetrisScores(await read("holma_rp_tetris_highscores"));
  games.snakeHighScores.value = readSnakeScores(await read("holma_rp_snake_highscores"));
  games.stixHighScores.value = readStixScores(await read("holma_rp_stix_highscores"));
  games.pacmanHighScores.value = readPacmanScores(await read("holma_rp_pacman_highscores"));
  games.sokobanRecords.value = readSokobanRecords(await read("holma_rp_sokoban_records"));
}

async function loadServerSettings(state: AppState, reads: StateReads) {
  const { tools, ai } = state;
  const read = reads.readProtectedState;
  const storedSd = parseJsonObject(await read("holma_rp_sd_settings"), {});
  tools.sdSettings.value = normalizeSdSettings(storedSd, tools.sdSettings.peek());
  const storedTts = parseJsonObject(await read("holma_rp_tts_settings"), {});
  tools.ttsSettings.value = normalizeTtsSettings(storedTts, tools.ttsSettings.peek());
  ai.koboldCppPath.value = (await read("setting_koboldcpp_path"))?.trim() ?? "";
  ai.modelDirectory.value = (await read("setting_model_directory"))?.trim() ?? "";
  const storedProfile = parseJsonObject(
    await read("setting_hardware_profile"),
    DEFAULT_HARDWARE_PROFILE,
  );
  ai.hardwareProfile.value = normalizeHardwareProfile(storedProfile);
}

async function loadInterfaceSettings(state: AppState, reads: StateReads) {
  const { layout, appearance, story, shell } = state;
  const read = reads.readProtectedState;
  layout.spellcheckEnabled.value = unlessFalse(await read("setting_spellcheck"));
  layout.showWindowsVoiceTypingButton.value = onlyWhenTrue(
    await read("setting_windows_voice_typing_button"),
  );
  const displayMode = await read("setting_response_display_mode");
  layout.responseDisplayMode.value = displayMode === "complete" ? "complete" : "live";
  const inputMode = parseInputMode(await read("setting_player_input_mode"));
  if (inputMode) layout.playerInputMode.value = inputMode;
  else shell.inputModeSetupPending.value = true;
  layout.showPlayerInputModeHint.value = unlessFalse(
    await read("setting_player_input_hint_visible"),
  );
  layout.quoteValidationEnabled.value = unlessFalse(await read("setting_quote_validation"));
  layout.toolbarLayout.value = parseToolbarLayout(await read("setting_toolbar_layout"));
  layout.chatControlLayout.value = parseChatControlLayout(
    await read("setting_chat_control_layout"),
  );
  const storedStoryline = parseJsonObject(await read("setting_storyline"), {});
  story.storylineSettings.value = normalizeStorylineSettings(storedStoryline);
  const accent = await reads.readState("setting_accent");
  appearance.accentColor.value = normalizeAccentColor(accent, appearance.accentColor.peek());
  appearance.chatFont.value = chatFontOr(
    await reads.readState("setting_font"),
    appearance.chatFont.peek(),
  );
  layout.isLeftPanelVisible.value = unlessFalse(await read("setting_left_panel_visible"));
  layout.isRightPanelVisible.value = unlessFalse(await read("setting_right_panel_visible"));
  layout.isChatControlsVisible.value = unlessFalse(await read("setting_chat_controls_visible"));
  layout.isMessageSenderBarVisible.value = unlessFalse(
    await read("setting_message_sender_bar_visible"),
  );
  shell.securityAutoLockMinutes.value = normalizeAutoLockMinutes(
    await read("setting_security_auto_lock_minutes"),
  );
}

async function loadFullscreen(state: AppState, reads: StateReads, hooks: LoadHooks) {
  if (!onlyWhenTrue(await reads.readState("setting_fullscreen"))) return;
  state.appearance.isFullscreen.value = true;
  try {
    await hooks.setFullscreen(true);
  } catch {
    state.appearance.isFullscreen.value = false;
  }
}

/**
 * Reads and applies the 40 keys that follow the gate, then enforces the rules across records;
 * returns the resume record to apply.
 */
export async function loadStoredState(
  state: AppState,
  reads: StateReads,
  hooks: LoadHooks,
): Promise<UiResumeState | null> {
  const chats = await loadProfilesAndChats(state, reads, hooks);
  await loadBooksAndResults(state, reads);
  await loadServerSettings(state, reads);
  await loadInterfaceSettings(state, reads);
  const resume = hooks.parseUiResumeState(
    await reads.readProtectedState("holma_rp_ui_resume_state"),
  );
  await loadFullscreen(state, reads, hooks);
  // The chats were checked against their own messages as they were read: the rules take them
  // as they are unless something replaced them since or the language changed.
  normalizeAllState(state, chats);
  return resume;
}
