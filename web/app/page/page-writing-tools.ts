import { computed, type ReadonlySignal } from "@preact/signals";
import type { AiModel } from "../../ai";
import type { ChatScreen, InputToolLabels, ProfileProofreading } from "../../chat";
import type { ChatStoryHooks, ChatRecord } from "../../records";
import type { BaseStrings } from "../../shell/i18n";
import type { EscapeOrder } from "../../shell/dialogs";
import { detectLocationFromText } from "../../story";
import type { LoreBook } from "../../story/lorebook";
import type { SceneBook } from "../../story/scene-book";
import { copyToClipboard } from "../../shell/clipboard";
import {
  collectKnownTerms,
  createDraftEnhancer,
  createLoreDrafter,
  createSceneTools,
  createMessageRewrite,
  createProofreader,
  enhanceStrings,
  proofreadStrings,
  type ChatToolSources,
  type ToolViewDeps,
} from "../../tools";
import type { AppState } from "../state";

// The writing tools over the page: the proofreader, the message rewrite and the draft enhancer
// with their entry points in the chat screen and the profile editor, and the scene book's and
// lorebook's drafting tools.

export interface PageWritingToolsDeps {
  readonly state: AppState;
  readonly ai: AiModel;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly screen: ChatScreen;
  readonly story: ChatStoryHooks;
  readonly sceneBook: SceneBook;
  readonly loreBook: LoreBook;
  readonly showAiBusyNotice: () => void;
}

export type PageWritingTools = ReturnType<typeof createPageWritingTools>;

/** The chat input's tool buttons read the tools' own texts: their button and description. */
export function inputToolLabels(language: string): InputToolLabels {
  const enhance = enhanceStrings(language);
  return {
    proofread: proofreadStrings(language).button,
    enhance: enhance.button,
    enhanceTitle: enhance.description,
  };
}

export function createPageWritingTools(deps: PageWritingToolsDeps) {
  const { state, ai, screen } = deps;
  const { profiles, story, chats } = state;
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
    open: state.dialogFlags.proofreaderOpen,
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
    open: state.dialogFlags.messageRewriteOpen,
    sources,
  });
  const enhancer = createDraftEnhancer({
    ...base,
    open: state.dialogFlags.draftEnhancerOpen,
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
  const view: ToolViewDeps = {
    slot: ai.slot,
    koboldStatus: ai.koboldStatus,
    language,
    uiStrings: deps.uiStrings,
    spellcheck: state.layout.spellcheckEnabled,
    onPlay: ai.games.openWaitingGames,
  };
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
  /** The profile editor's texts: the proofreader writes into the profile it was opened for. */
  const profileProofreading: ReadonlySignal<ProfileProofreading> = computed(() => ({
    label: proofreadStrings(language.value).button,
    open: (kind, id, text) => {
      proofreader.openProofreader({ kind, id }, text);
    },
  }));

  return {
    proofreader,
    rewrite,
    enhancer,
    sceneTools,
    loreDrafter,
    view,
    activePlayerName,
    profileProofreading,
    /** The chat screen's entry points. */
    chatTools: {
      proofreadInput: () => {
        proofreader.openProofreader({ kind: "chatInput" }, screen.composer.userInput.peek());
      },
      proofreadEdit: () => {
        proofreader.openProofreader({ kind: "messageEdit" }, editing.editingText.peek());
      },
      enhanceDraft: enhancer.openDraftEnhancer,
      rewriteMessage: (index: number) => {
        const chat = chats.openChat.peek();
        if (chat) rewrite.openMessageRewrite(chat.id, index);
      },
    },
    registerEscapes(escapeOrder: EscapeOrder) {
      const undo = [
        escapeOrder.register("proofreader", proofreader.escapeHandler),
        escapeOrder.register("draftEnhancer", enhancer.escapeHandler),
        escapeOrder.register("messageRewrite", rewrite.escapeHandler),
      ];
      return () => {
        for (const stop of undo) stop();
      };
    },
  };
}
