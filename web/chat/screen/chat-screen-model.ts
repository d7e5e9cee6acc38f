import { computed, effect, type ReadonlySignal, type Signal } from "@preact/signals";
import type { GenerationSession, ResponseDisplayMode, SystemInfo } from "../../ai";
import type { ChatControlSources } from "../controls/chat-control-sources";
import type { ChatControlLayout, CompactMenu } from "../controls/chat-control-layout";
import type { MessageDeleteActions } from "../message-delete-actions";
import type { UndoRecord } from "../message-undo";
import type { CharacterProfile, ChatRecord } from "../../records";
import type { ReplyGenerator } from "../reply-generation";
import type { ReplyView } from "../reply-generation-deps";
import type { ChatAiState, ChatTurnSources } from "./chat-screen-deps";
import type { ChatScroll } from "./chat-scroll";
import { createComposerActions } from "./composer-actions";
import { createInputResize } from "./input-resize";
import { createMessageEditing } from "./message-editing";
import { createPlayerInsert } from "./player-insert";
import { createQuoteCheck } from "./quote-check";
import { createStorylineFlow, type StorylineFlowSource } from "./storyline-flow-row";

// The chat screen around the open chat, put together once by the page: the composer, the
// message editor, the insert dialog, the quotation check and the list's scrolling.

export interface ChatScreenCells {
  readonly chatControlLayout: ReadonlySignal<ChatControlLayout>;
  readonly isMessageSenderBarVisible: Signal<boolean>;
  readonly spellcheckEnabled: ReadonlySignal<boolean>;
  /** The composer offers voice typing: its microphone button and the minimal menu's entry. */
  readonly showWindowsVoiceTypingButton: ReadonlySignal<boolean>;
  readonly responseDisplayMode: ReadonlySignal<ResponseDisplayMode>;
  readonly openCompactMenu: Signal<CompactMenu | null>;
  readonly senderMenuOpen: Signal<boolean>;
  readonly quoteValidationEnabled: ReadonlySignal<boolean>;
  readonly showPlayerInputModeHint: ReadonlySignal<boolean>;
  readonly quoteValidationOpen: Signal<boolean>;
  readonly insertPlayerMessageOpen: Signal<boolean>;
  /** A dialog or workspace covers the chat: the input does not take the focus. */
  readonly isCovered: ReadonlySignal<boolean>;
}

export interface ChatScreenAi extends ChatAiState {
  readonly session: GenerationSession;
  readonly systemInfo: ReadonlySignal<SystemInfo>;
  /** A theater turn uses the generation session; its text is not a chat reply. */
  readonly theaterTurnRunning: ReadonlySignal<boolean>;
}

/** The chat's record actions whose buttons the message rows place. */
export interface MessageRecordActions {
  readonly deletes: MessageDeleteActions;
  readonly undoRecord: ReadonlySignal<UndoRecord | null>;
  readonly quickBranch: (index: number) => Promise<void>;
  readonly stepVariant: (index: number, step: -1 | 1) => Promise<void>;
  readonly deleteVariant: (index: number) => Promise<void>;
  readonly insertFirstMessage: () => void;
}

/**
 * The texts of the chat input's writing-tool buttons in the page's language. The tools own
 * them; the page hands them down with the entry points.
 */
export interface InputToolLabels {
  /** The proofreading button. */
  readonly proofread: string;
  /** The draft enhancer's button and its tooltip. */
  readonly enhance: string;
  readonly enhanceTitle: string;
}

/** Entry points of the writing and speech tools; a tool the page lacks has no button. */
export interface ChatWritingTools {
  /** The chat input's proofreading and draft-enhancer buttons come only with their texts. */
  readonly inputToolLabels?: ReadonlySignal<InputToolLabels>;
  readonly speakReply?: (index: number) => void;
  readonly rewriteMessage?: (index: number) => void;
  readonly openAuthorNote?: (characterId: string) => void;
  readonly proofreadInput?: () => void;
  /** Proofreads the text of the open message editor. */
  readonly proofreadEdit?: () => void;
  readonly enhanceDraft?: () => void;
  readonly voiceTyping?: () => void;
}

export interface ChatScreenDeps {
  readonly sources: ChatTurnSources;
  readonly cells: ChatScreenCells;
  readonly ai: ChatScreenAi;
  readonly characters: ReadonlySignal<readonly CharacterProfile[]>;
  readonly replies: Pick<
    ReplyGenerator,
    "generateChatReply" | "forceReply" | "continueReply" | "regenerateReply" | "heldReplyChatId"
  >;
  readonly records: MessageRecordActions;
  /** The control area's sources: tool actions, lore, AI status and the group's members. */
  readonly controls: ChatControlSources;
  readonly startOrStopKobold: () => void;
  readonly detectLocation: (chat: ChatRecord, publicText: string) => void;
  readonly showAiBusyNotice: () => void;
  readonly showMessage: (text: string) => Promise<void>;
  readonly tools: ChatWritingTools;
  /** The waiting-time games, offered while a reply is generated. */
  readonly openWaitingGames: () => void;
  /**
   * The list's scrolling. Made before the AI model, which follows the list with it while a
   * reply streams (`createChatScroll(...).liveScrollHost`).
   */
  readonly scroll: ChatScroll;
  /** The story memory's update around a held reply; without it the flow row stays empty. */
  readonly storyline?: StorylineFlowSource;
}

const FOCUS_DELAY_MS = 10;

export type ChatScreen = ReturnType<typeof createChatScreen>;

export function createChatScreen(deps: ChatScreenDeps) {
  const { sources, cells, ai } = deps;
  const { scroll } = deps;
  const quotes = createQuoteCheck({
    enabled: cells.quoteValidationEnabled,
    open: cells.quoteValidationOpen,
  });
  let input: HTMLTextAreaElement | null = null;
  const inputResize = createInputResize(() => input);
  const focusInputSoon = () => {
    setTimeout(() => input?.focus(), FOCUS_DELAY_MS);
  };
  const turnDeps = {
    sources,
    ai,
    calls: {
      confirmQuotesBeforeSend: quotes.confirmQuotesBeforeSend,
      generateChatReply: (characterId: string | null, chatId: string) =>
        deps.replies.generateChatReply(characterId, chatId),
      detectLocation: deps.detectLocation,
      showAiBusyNotice: deps.showAiBusyNotice,
      showMessage: deps.showMessage,
      scrollChatToEnd: scroll.scrollChatToEnd,
      clearContinuationHighlight: scroll.clearContinuationHighlight,
      focusInputSoon,
    },
  };
  const composer = createComposerActions(turnDeps);
  const editing = createMessageEditing(turnDeps);
  const insert = createPlayerInsert(turnDeps, cells.insertPlayerMessageOpen);

  /** What reply generation tells the list. */
  const replyView: ReplyView = {
    clearContinuationHighlight: scroll.clearContinuationHighlight,
    endLiveScroll: () => {
      scroll.endLiveScroll();
    },
    markContinuation: (chatId, index, offset, first) => {
      scroll.markNewContinuation(chatId, index, offset, first);
    },
  };

  const openChatId = computed(() => sources.openChat.value?.id ?? "");
  const storylineFlow = createStorylineFlow({
    source: deps.storyline,
    openChatId,
    heldReplyChatId: deps.replies.heldReplyChatId,
    isGenerating: ai.session.isGenerating,
    language: sources.language,
  });
  const stops = [
    // Another chat is open (chosen from the menu or the overview, a new chat, a branch, the
    // chat of the start-up): it opens at its newest turn.
    effect(() => {
      if (openChatId.value !== "") scroll.openAtNewestTurn();
    }),
    // The input's text changed, by typing or by any action: its height follows.
    composer.userInput.subscribe(() => {
      inputResize.scheduleInputResize();
    }),
    // A reply for the open chat starts: its list follows the text.
    effect(() => {
      if (ai.session.isGenerating.value && !ai.theaterTurnRunning.peek()) {
        scroll.beginLiveScroll(sources.openChat.peek()?.id ?? "");
      }
    }),
    // After the generation, editing or a dialog changed, the input takes the caret back.
    effect(() => {
      const calm =
        !ai.session.isGenerating.value &&
        editing.editingIndex.value === -1 &&
        !cells.isCovered.value &&
        !cells.quoteValidationOpen.value &&
        !cells.insertPlayerMessageOpen.value;
      if (calm) focusInputSoon();
    }),
  ];

  return {
    deps,
    scroll,
    quotes,
    composer,
    editing,
    insert,
    replyView,
    storylineFlow,
    registerInput(element: HTMLTextAreaElement | null) {
      input = element;
      inputResize.scheduleInputResize();
    },
    /** The chat input, the target of voice typing; null while none is drawn. */
    chatInput: () => input,
    ...inputResize,
    focusInputSoon,
    /** The page goes away: a pending quotation question is answered with nothing. */
    dispose() {
      quotes.cancel();
      for (const stop of stops) stop();
      scroll.clearContinuationHighlight();
    },
  };
}
