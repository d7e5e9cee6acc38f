import type { AppDialogs } from "../shell/dialogs";
import type { ChatStoryHooks, Cell, ChatMemory, ChatRecord } from "../records";
import type { Readable } from "./reply-generation-deps";

// What the chat's actions reach outside themselves. The page wires its cells and services in;
// tests pass plain holders and scripted dialogs.

export interface ChatActionDeps {
  chats: Cell<readonly ChatRecord[]>;
  activeChatId: Cell<string>;
  chatMemory: Cell<ChatMemory>;
  story: ChatStoryHooks;
  language: Readable<string>;
  dialogs: AppDialogs;
  /** A reply is being generated. */
  isGenerating(): boolean;
  /** A reply is being generated or another AI task runs. */
  isAiBusy(): boolean;
  showBusyNotice(): void;
  /** Leaves message editing; with `indexes`, only when the edited message is among them. */
  leaveEditing(indexes?: readonly number[]): void;
  /** Stops speech output when it is not idle. */
  stopSpeech(): void;
  /** Opens (or creates) the chat of the current profile selection. */
  openContextChat(): void;
  closeSelectionMenu(): void;
}

export function openChatOf(deps: Pick<ChatActionDeps, "chats" | "activeChatId">) {
  return deps.chats.value.find((chat) => chat.id === deps.activeChatId.value) ?? null;
}

export function isoNow(at: number): string {
  return new Date(at).toISOString();
}
