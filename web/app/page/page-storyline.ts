import { computed } from "@preact/signals";
import type { StorylineTriggers } from "../../chat";
import type { EscapeOrder } from "../../shell/dialogs";
import { partOnFirstUse } from "../../shell/on-first-use";
import {
  createStorylineCells,
  isStorylineUpdateDue,
  openStorylineWorkspace,
  type StorylineModel,
} from "../../story";
import type { LoadedStorylineDeps } from "./loaded-storyline";

// The story memory as the first screen knows it: its cells for the tool bar, the row beside the
// input and the resume record, the triggers around a reply, and opening and closing the
// workspace. The update runs and the workspace load on first use (loaded-storyline.tsx): an
// update that falls due before they are there runs once they are.

export function createPageStoryline(deps: LoadedStorylineDeps) {
  const { state, ai } = deps;
  const { storylineOpen } = state.workspaces;
  const cells = createStorylineCells();
  const limits = computed(() => ({
    globalParams: state.ai.aiParams.value,
    trueContextLength: ai.trueContextLength.value,
  }));
  const code = partOnFirstUse(async () => {
    const { createLoadedStoryline } = await import("./loaded-storyline");
    return createLoadedStoryline(deps, cells, limits);
  });
  const loaded = () => code.module.peek();
  // A page torn down while the code loads starts nothing once it is there.
  let disposed = false;

  async function modelOnceLoaded(): Promise<StorylineModel | null> {
    await code.load();
    return disposed ? null : (loaded()?.model ?? null);
  }

  const triggers: StorylineTriggers = {
    isStorylineUpdateDue: (chat) => isStorylineUpdateDue(chat, state.story.storylineSettings.value),
    runStorylineUpdate: async (chatId, mode, extra) => {
      const model = loaded()?.model ?? (await modelOnceLoaded());
      return model ? model.runStorylineUpdate(chatId, mode, extra) : "nothing";
    },
    scheduleStorylineUpdate: (chatId) => {
      const ready = loaded();
      if (ready !== null) ready.model.scheduleStorylineUpdate(chatId);
      else void modelOnceLoaded().then((model) => model?.scheduleStorylineUpdate(chatId));
    },
    // Without the code no update has run, so there is no notice to hide or show.
    clearStorylineNotices: () => loaded()?.model.clearOutcome(),
    showStorylineOutcome: (chatId, updated) =>
      loaded()?.model.showStorylineOutcome(chatId, updated),
  };

  function openStoryline(chatId: string) {
    openStorylineWorkspace(
      {
        chats: state.chats.chats,
        story: deps.story,
        language: state.shell.lang,
        storylineOpen,
        cells,
      },
      chatId,
    );
  }

  /**
   * Escape saves the edited text and closes the workspace; nothing closes it while a story
   * update runs. Before the workspace's code is there, it closes once the code is.
   */
  function registerEscape(order: EscapeOrder) {
    order.register("storyline", {
      isOpen: () => storylineOpen.peek(),
      onEscape: () => {
        if (cells.updatingChatId.peek() !== "") return;
        const ready = loaded();
        if (ready !== null) ready.workspace.closeStoryline();
        else void code.load().then(() => loaded()?.workspace.closeStoryline());
      },
    });
  }

  /** The chat whose story the settings' guideline speaks of: the workspace's, else the open one. */
  const guidelineChat = computed(() => {
    const openChat = state.chats.openChat.value;
    if (!storylineOpen.value) return openChat;
    const shownId = cells.modalChatId.value;
    return state.chats.chats.value.find((chat) => chat.id === shownId) ?? openChat;
  });

  return {
    code,
    cells,
    limits,
    triggers,
    /** What the row beside the input follows; the progress has words once the code is there. */
    flow: {
      updatingChatId: cells.updatingChatId,
      progressText: computed(() => code.module.value?.model.progressText.value ?? ""),
      outcome: cells.outcome,
    },
    openStoryline,
    registerEscape,
    guidelineChat,
    /** The progress while a story update runs, for the notice that the AI is busy; else null. */
    busyProgressText: () => loaded()?.model.busyProgressText() ?? null,
    dispose: () => {
      disposed = true;
      loaded()?.model.dispose();
    },
  };
}

export type PageStoryline = ReturnType<typeof createPageStoryline>;
