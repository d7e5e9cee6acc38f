import { computed, signal } from "@preact/signals";
import { createGenerationSession, INITIAL_SYSTEM_INFO } from "../../ai";
import { storyHooks } from "../../story";
import { createLanguageCells } from "../../shell/i18n";
import { createChatControlsFixture } from "./chat-controls-fixture";
import { type UndoRecord, createChatScreen, type ChatScreen, createChatScroll } from "../../chat";

// A chat screen over a real state model, with recording stand-ins for reply generation, the
// record actions and the notices. For the view tests, the browser harness and the benchmark.

export interface ChatScreenFixture {
  readonly screen: ChatScreen;
  readonly controls: ReturnType<typeof createChatControlsFixture>;
  /** Every call out of the screen, in order. */
  readonly calls: string[];
  readonly undoRecord: { value: UndoRecord | null };
}

export function createChatScreenFixture(): ChatScreenFixture {
  const controls = createChatControlsFixture();
  const { state } = controls;
  const calls: string[] = [];
  const note = (name: string, args: unknown[]) => {
    calls.push([name, ...args.map(String)].join(":"));
  };
  /** A recorded call answered at once, for calls the screen awaits. */
  const record =
    (name: string) =>
    (...args: unknown[]) => {
      note(name, args);
      return Promise.resolve();
    };
  /** A recorded call the screen does not wait for. */
  const recordOnly =
    (name: string) =>
    (...args: unknown[]) => {
      note(name, args);
    };
  const scroll = createChatScroll({
    openChatId: computed(() => state.chats.openChat.value?.id ?? ""),
    displayMode: state.layout.responseDisplayMode,
  });
  const session = createGenerationSession({
    countTokens: () => Promise.resolve(null),
    liveScroll: scroll.liveScrollHost,
  });
  const lang = state.shell.lang;
  const undoRecord = signal<UndoRecord | null>(null);
  const screen = createChatScreen({
    sources: {
      chats: state.chats.chats,
      openChat: state.chats.openChat,
      story: storyHooks("de"),
      language: lang,
      uiStrings: createLanguageCells(lang).uiStrings,
      inputMode: state.layout.playerInputMode,
      directory: computed(() => ({
        players: state.profiles.players.value,
        activePlayerId: state.profiles.activePlayerId.value,
      })),
      senderSelection: state.chats.messageSenderSelection,
    },
    cells: {
      ...state.layout,
      senderMenuOpen: state.chats.senderMenuOpen,
      quoteValidationOpen: state.dialogFlags.quoteValidationOpen,
      insertPlayerMessageOpen: state.dialogFlags.insertPlayerMessageOpen,
      isCovered: signal(false),
    },
    ai: {
      koboldStatus: controls.ai.koboldStatus,
      isGenerating: session.isGenerating,
      isAiTaskRunning: signal(false),
      isImageGenerating: signal(false),
      session,
      systemInfo: signal(INITIAL_SYSTEM_INFO),
      theaterTurnRunning: signal(false),
    },
    characters: state.profiles.characters,
    replies: {
      generateChatReply: record("reply"),
      forceReply: record("force"),
      continueReply: record("continue"),
      regenerateReply: record("regenerate"),
      heldReplyChatId: signal(""),
    },
    records: {
      deletes: {
        deleteMessage: record("delete"),
        deleteFromHere: record("deleteFromHere"),
        undoDelete: recordOnly("undo"),
        dismissUndo: recordOnly("dismissUndo"),
      },
      undoRecord,
      quickBranch: record("branch"),
      stepVariant: record("step"),
      deleteVariant: record("deleteVariant"),
      insertFirstMessage: recordOnly("firstMessage"),
    },
    controls: controls.sources,
    startOrStopKobold: recordOnly("server"),
    detectLocation: (_chat, text) => calls.push(`location:${text}`),
    showAiBusyNotice: recordOnly("busy"),
    showMessage: record("message"),
    tools: {
      voiceTyping: () => {
        note("voiceTyping", []);
      },
    },
    openWaitingGames: recordOnly("games"),
    scroll,
  });
  return { screen, controls, calls, undoRecord };
}
