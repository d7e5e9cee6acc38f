import { computed, type ReadonlySignal } from "@preact/signals";
import type { AiModel } from "../../ai";
import type { ChatScreen } from "../../chat";
import type { ChatRecord, ChatStoryHooks } from "../../records";
import type { BaseStrings } from "../../shell/i18n";
import { copyToClipboard } from "../../shell/clipboard";
import { detectLocationFromText } from "../../story";
import type { LoreBook } from "../../story/lorebook";
import type { SceneBook } from "../../story/scene-book";
import {
  collectKnownTerms,
  createDraftEnhancer,
  createLoreDrafter,
  createSceneTools,
  createMessageRewrite,
  createProofreader,
  type ChatToolSources,
  type ToolTexts,
  type ToolViewDeps,
} from "../../tools";
import {
  DraftEnhancerDialog,
  MessageRewriteDialog,
  ProofreaderDialog,
} from "../../tools/workspaces";
import type { AppState } from "../state";

// The proofreader, the message rewrite and the draft enhancer with their dialogs, and the scene
// book's and lorebook's drafting tools: a chunk of its own that loads when a tool or a story book
// is first opened, or in idle time. The proofreader writes into the field it was opened for; the
// rewrite and the enhancer work on the open chat's messages and input.

export interface LoadedWritingToolsDeps {
  readonly state: AppState;
  readonly ai: AiModel;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly screen: ChatScreen;
  readonly story: ChatStoryHooks;
  readonly sceneBook: SceneBook;
  readonly loreBook: LoreBook;
  readonly showAiBusyNotice: () => void;
}

/** The texts of the tools the resume record keeps, made by the first screen. */
export interface WritingToolTexts {
  readonly proofreader: ToolTexts;
  readonly rewrite: ToolTexts;
}

export function createLoadedWritingTools(deps: LoadedWritingToolsDeps, texts: WritingToolTexts) {
  const { state, ai, screen } = deps;
  const { profiles, story, chats, dialogFlags } = state;
  const language = state.shell.lang;
  const base = {
    ai: { slot: ai.slot, client: ai.client },
    koboldStatus: ai.koboldStatus,
    language,
    uiStrings: deps.uiStrings,
  };
  const loreProfiles = computed(() => ({
    characters: profiles.characters.value,
    players: profiles.players.value,
    groups: profiles.groups.value,
  }));
  const sources: ChatToolSources = {
    chats: chats.chats,
    openChat: chats.openChat,
    story: deps.story,
    inputMode: state.layout.playerInputMode,
    directory: computed(() => ({
      players: profiles.players.value,
      activePlayerId: profiles.activePlayerId.value,
    })),
    detectLocation: (chat: ChatRecord, publicText: string) => {
      detectLocationFromText(
        chat,
        publicText,
        story.lorebook.peek(),
        loreProfiles.peek(),
        language.peek(),
      );
    },
  };
  const activePlayerName = computed(() => {
    const id = profiles.activePlayerId.value;
    const name = profiles.players.value.find((player) => player.id === id)?.name.trim() ?? "";
    return name === "" ? "Spieler" : name;
  });
  const { editing } = screen;
  const proofreader = createProofreader({
    ...base,
    open: dialogFlags.proofreaderOpen,
    texts: texts.proofreader,
    fields: {
      userInput: screen.composer.userInput,
      scheduleInputResize: screen.scheduleInputResize,
      editingChatId: editing.editingChatId,
      editingIndex: editing.editingIndex,
      editingText: editing.editingText,
      chats: chats.chats,
      sceneBook: story.sceneBook,
      lorebook: story.lorebook,
      characters: profiles.characters,
      players: profiles.players,
    },
    knownTerms: () =>
      collectKnownTerms(
        [profiles.characters.peek(), profiles.players.peek(), profiles.groups.peek()],
        story.lorebook.peek(),
      ),
  });
  const rewrite = createMessageRewrite({
    ...base,
    open: dialogFlags.messageRewriteOpen,
    texts: texts.rewrite,
    sources,
  });
  const enhancer = createDraftEnhancer({
    ...base,
    open: dialogFlags.draftEnhancerOpen,
    sources,
    userInput: screen.composer.userInput,
    senderSelection: chats.messageSenderSelection,
    profiles: loreProfiles,
    lorebook: story.lorebook,
    activePlayerName,
    focusInput: () => {
      screen.scheduleInputResize();
      screen.focusInputSoon();
    },
  });
  const sceneTools = createSceneTools({
    ...base,
    cells: state.sceneDrafts,
    selectedScene: deps.sceneBook.selectedScene,
    showAiBusyNotice: deps.showAiBusyNotice,
  });
  const loreDrafter = createLoreDrafter({
    ...base,
    cells: state.loreDrafts,
    lorebook: story.lorebook,
    activeLoreId: story.activeLoreId,
    selectEntry: deps.loreBook.selectLoreEntry,
    copyText: copyToClipboard,
  });
  const view: ToolViewDeps = {
    slot: ai.slot,
    koboldStatus: ai.koboldStatus,
    language,
    uiStrings: deps.uiStrings,
    spellcheck: state.layout.spellcheckEnabled,
    onPlay: ai.games.openWaitingGames,
  };

  function Dialogs() {
    return (
      <>
        <DraftEnhancerDialog
          open={dialogFlags.draftEnhancerOpen.value}
          enhancer={enhancer}
          view={view}
          activePlayerName={activePlayerName.value}
        />
        <MessageRewriteDialog
          open={dialogFlags.messageRewriteOpen.value}
          rewrite={rewrite}
          view={view}
          activePlayerName={activePlayerName.value}
        />
        <ProofreaderDialog
          open={dialogFlags.proofreaderOpen.value}
          proofreader={proofreader}
          view={view}
        />
      </>
    );
  }

  return { proofreader, rewrite, enhancer, sceneTools, loreDrafter, Dialogs };
}

export type LoadedWritingTools = ReturnType<typeof createLoadedWritingTools>;
