import type { ReadonlySignal, Signal } from "@preact/signals";
import type { KoboldStatus } from "../../ai";
import type { InputMode, PlayerDirectory } from "../../chat";
import type { ChatRecord, ChatStoryHooks } from "../../records";
import type { BaseStrings } from "../../shell/i18n";
import type { ToolAi } from "./tool-request";

// What every writing tool's model reads of the page.

export interface WritingToolDeps {
  readonly ai: ToolAi;
  readonly koboldStatus: ReadonlySignal<KoboldStatus>;
  readonly language: ReadonlySignal<string>;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
}

export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** The chats as the chat tools read and change them. */
export interface ChatToolSources {
  readonly chats: Signal<readonly ChatRecord[]>;
  readonly openChat: ReadonlySignal<ChatRecord | null>;
  readonly story: ChatStoryHooks;
  readonly inputMode: ReadonlySignal<InputMode>;
  readonly directory: ReadonlySignal<PlayerDirectory>;
  /** Moves the chat (a working copy) to the place its newest player turn names. */
  readonly detectLocation: (chat: ChatRecord, publicText: string) => void;
}

export function findChat(sources: ChatToolSources, chatId: string): ChatRecord | null {
  return sources.chats.peek().find((chat) => chat.id === chatId) ?? null;
}
