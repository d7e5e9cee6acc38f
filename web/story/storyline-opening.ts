import type { ReadonlySignal, Signal } from "@preact/signals";
import { updateChat, type Cell, type ChatRecord, type ChatStoryHooks } from "../records";
import type { Language } from "../shell/languages";
import type { StorylineCells } from "./storyline-cells";
import { markStorylineLanguage } from "./storyline-history";

// Opening the story-so-far workspace on a chat, which the tool bar does from the first screen:
// the chat's story is marked with the language it is read in and the workspace's cells show it
// at once, whether the workspace's code is there yet or not.

export interface StorylineOpeningDeps {
  chats: Cell<readonly ChatRecord[]>;
  story: ChatStoryHooks;
  language: ReadonlySignal<Language>;
  storylineOpen: Signal<boolean>;
  cells: Pick<StorylineCells, "modalChatId" | "draft" | "notice">;
}

export function openStorylineWorkspace(deps: StorylineOpeningDeps, chatId: string): void {
  const language = deps.language.peek();
  const found = updateChat(
    deps.chats,
    chatId,
    (chat) => {
      chat.storyline = markStorylineLanguage(chat.storyline, chat.messages, language);
    },
    deps,
  );
  const opened = found ? deps.chats.value.find((chat) => chat.id === chatId) : undefined;
  if (!opened) return;
  const { cells } = deps;
  cells.modalChatId.value = chatId;
  cells.draft.value = opened.storyline.text;
  cells.notice.value = "";
  deps.storylineOpen.value = true;
}
