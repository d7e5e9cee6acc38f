import { computed, type ReadonlySignal, type Signal } from "@preact/signals";
import {
  updateChat,
  type Cell,
  type ChatRecord,
  type ChatStoryHooks,
  type StorylineState,
} from "../records";
import { now } from "../shell/clock";
import { pick, type Language } from "../shell/languages";
import type { StorylineModel } from "./storyline-model";
import { languageNotice } from "./storyline-notices";
import { STORYLINE_STRINGS } from "./storyline-strings";
import {
  acceptedProposal,
  clearedStoryline,
  discardedProposal,
  restoredStoryline,
  savedStoryline,
  storylineBeforeUpdate,
  type WorkspaceStory,
} from "./workspace-actions";

// The story-so-far workspace: one chat's story, edited, cleared, restored, updated or rebuilt,
// and a held proposal accepted or discarded; it is opened from the first screen
// (storyline-opening.ts). Every button works on the chat the window shows, looked up again each
// time.

export interface StorylineWorkspaceDeps {
  model: StorylineModel;
  chats: Cell<readonly ChatRecord[]>;
  story: ChatStoryHooks;
  language: ReadonlySignal<Language>;
  storylineOpen: Signal<boolean>;
  /** The story's share of a chat's context, in tokens. */
  reserve(chat: ChatRecord): number;
  confirm(text: string): Promise<boolean>;
  /** Runs the change and saves everything at once. */
  commitAndSave(change: () => void): void;
}

export type StorylineWorkspaceModel = ReturnType<typeof createStorylineWorkspace>;

export function createStorylineWorkspace(deps: StorylineWorkspaceDeps) {
  const { model } = deps;
  const shownChat = computed(
    () => deps.chats.value.find((chat) => chat.id === model.modalChatId.value) ?? null,
  );
  const updatingShownChat = computed(
    () =>
      model.updatingChatId.value !== "" && model.updatingChatId.value === model.modalChatId.value,
  );

  function findChat(): ChatRecord | undefined {
    const id = model.modalChatId.peek();
    return deps.chats.value.find((chat) => chat.id === id);
  }

  function storyOf(chat: ChatRecord): WorkspaceStory {
    return {
      storyline: chat.storyline,
      messages: chat.messages,
      language: deps.language.peek(),
      reserve: deps.reserve(chat),
    };
  }

  /** Applies a step to the shown chat's story; false without such a chat. */
  function change(step: (chat: ChatRecord) => StorylineState): boolean {
    const chat = findChat();
    if (!chat) return false;
    return updateChat(
      deps.chats,
      chat.id,
      (current) => {
        current.storyline = step(current);
      },
      deps,
    );
  }

  const storedText = () => findChat()?.storyline.text ?? model.draft.peek();

  function closeStoryline() {
    if (updatingShownChat.peek()) return;
    deps.commitAndSave(() => {
      const draft = model.draft.peek();
      change((chat) => savedStoryline(storyOf(chat), draft));
      deps.storylineOpen.value = false;
      model.notice.value = "";
    });
  }

  async function updateStorylineFromWorkspace(mode: "force" | "rebuild") {
    const chat = findChat();
    if (!chat) return;
    const start = storylineBeforeUpdate(storyOf(chat), model.draft.peek(), mode);
    change(() => start.storyline);
    if (start.run) await model.runStorylineUpdate(chat.id, mode);
    model.draft.value = storedText();
  }

  async function clearStoryline() {
    if (!findChat() || updatingShownChat.peek()) return;
    const texts = pick(STORYLINE_STRINGS, deps.language.peek());
    if (!(await deps.confirm(texts.clearConfirm))) return;
    if (!change((chat) => clearedStoryline(storyOf(chat)))) return;
    model.draft.value = "";
    model.notice.value = "";
  }

  function acceptPendingStoryline() {
    if (change((chat) => acceptedProposal(storyOf(chat), new Date(now()).toISOString()))) {
      model.draft.value = storedText();
    }
  }

  function discardPendingStoryline() {
    change((chat) => discardedProposal(chat.storyline));
  }

  function restorePreviousStoryline() {
    const chat = findChat();
    if (!chat || updatingShownChat.peek()) return;
    const restored = restoredStoryline(storyOf(chat));
    const language = deps.language.peek();
    change((current) => restored ?? { ...current.storyline, lastError: languageNotice(language) });
    if (!restored) return;
    model.draft.value = storedText();
    model.notice.value = pick(STORYLINE_STRINGS, language).restoredPrevious;
  }

  return {
    shownChat,
    updatingShownChat,
    closeStoryline,
    updateStorylineFromWorkspace,
    clearStoryline,
    acceptPendingStoryline,
    discardPendingStoryline,
    restorePreviousStoryline,
  };
}
