import type { ReadonlySignal, Signal } from "@preact/signals";
import type { KoboldStatus } from "../../ai";
import type { BaseStrings } from "../../shell/i18n";
import type { Language } from "../../shell/languages";
import type { ChatStoryHooks, ChatRecord } from "../../records";
import type { PlayerDirectory } from "../chat-senders";
import type { InputMode } from "../input-mode";

// What the chat screen's actions read and call of the page. The page wires its cells and
// services in; tests pass signals and recording functions.

export interface ChatTurnSources {
  readonly chats: Signal<readonly ChatRecord[]>;
  readonly openChat: ReadonlySignal<ChatRecord | null>;
  readonly story: ChatStoryHooks;
  readonly language: ReadonlySignal<Language>;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly inputMode: ReadonlySignal<InputMode>;
  readonly directory: ReadonlySignal<PlayerDirectory>;
  /** "player", "narrator" or "guest:" and a player id: the sender of the next turn. */
  readonly senderSelection: Signal<string>;
}

export interface ChatAiState {
  readonly koboldStatus: ReadonlySignal<KoboldStatus>;
  readonly isGenerating: ReadonlySignal<boolean>;
  readonly isAiTaskRunning: ReadonlySignal<boolean>;
  readonly isImageGenerating: ReadonlySignal<boolean>;
}

export interface ChatTurnCalls {
  readonly confirmQuotesBeforeSend: (text: string) => Promise<string | null>;
  /** Asks for a reply in the chat; a member id picks who answers in a group chat. */
  readonly generateChatReply: (characterId: string | null, chatId: string) => Promise<void>;
  /** Moves the chat (a working copy) to the place its newest player turn names. */
  readonly detectLocation: (chat: ChatRecord, publicText: string) => void;
  readonly showAiBusyNotice: () => void;
  readonly showMessage: (text: string) => Promise<void>;
  readonly scrollChatToEnd: () => void;
  readonly clearContinuationHighlight: () => void;
  /** Puts the caret into the chat input once the views have updated. */
  readonly focusInputSoon: () => void;
}

export interface ChatTurnDeps {
  readonly sources: ChatTurnSources;
  readonly ai: ChatAiState;
  readonly calls: ChatTurnCalls;
}
