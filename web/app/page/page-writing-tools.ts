import { batch, computed, type ReadonlySignal, type Signal } from "@preact/signals";
import type { ProfileProofreading } from "../../chat";
import type { EscapeOrder, OverlayEscapeHandler } from "../../shell/dialogs";
import { partOnFirstUse } from "../../shell/on-first-use";
import type { LoreBook } from "../../story/lorebook";
import type { SceneBook } from "../../story/scene-book";
import { copyToClipboard } from "../../shell/clipboard";
import {
  createLoreDrafter,
  createSceneTools,
  createToolTexts,
  writingToolLabels,
  type ProofreaderTarget,
} from "../../tools";
import type { LoadedWritingTools, LoadedWritingToolsDeps } from "./loaded-writing-tools";

// The writing tools as the first screen knows them: the proofreader's and the message rewrite's
// texts for the resume record, the entry points in the chat screen, the profile editor and the
// story books, and Escape on their dialogs. The proofreader, the rewrite and the draft enhancer
// load on first use (loaded-writing-tools.tsx); the scene book's and lorebook's drafting tools
// come with the page.

export interface PageWritingToolsDeps extends LoadedWritingToolsDeps {
  readonly sceneBook: SceneBook;
  readonly loreBook: LoreBook;
  readonly showAiBusyNotice: () => void;
}

export type PageWritingTools = ReturnType<typeof createPageWritingTools>;

export function createPageWritingTools(deps: PageWritingToolsDeps) {
  const { state, ai, screen } = deps;
  const { story, chats, dialogFlags } = state;
  const language = state.shell.lang;
  const texts = { proofreader: createToolTexts(), rewrite: createToolTexts() };
  const code = partOnFirstUse(async () => {
    const { createLoadedWritingTools } = await import("./loaded-writing-tools");
    return createLoadedWritingTools(deps, texts);
  });
  const loaded = () => code.module.peek();

  /**
   * Opens a tool at once when its code is there. Before that, its dialog's frame shows while the
   * code loads, and the tool opens on what it was opened for unless the frame was closed
   * meanwhile; a tool that declines to open takes the frame away again.
   */
  function openTool(open: Signal<boolean>, openIt: (tools: LoadedWritingTools) => void) {
    const ready = loaded();
    if (ready !== null) {
      openIt(ready);
      return;
    }
    open.value = true;
    void code.load().then(() => {
      const tools = loaded();
      if (tools === null || !open.peek()) return;
      batch(() => {
        open.value = false;
        openIt(tools);
      });
    });
  }

  function openProofreader(target: ProofreaderTarget, text: string) {
    openTool(dialogFlags.proofreaderOpen, (tools) => {
      tools.proofreader.openProofreader(target, text);
    });
  }

  /** Escape closes the tool; before its code is there, the frame that waits for it. */
  function escapeHandler(
    open: Signal<boolean>,
    handlerOf: (tools: LoadedWritingTools) => OverlayEscapeHandler,
  ): OverlayEscapeHandler {
    return {
      isOpen: () => open.peek(),
      onEscape: () => {
        const ready = loaded();
        if (ready === null) open.value = false;
        else handlerOf(ready).onEscape();
      },
    };
  }

  const base = {
    ai: { slot: ai.slot, client: ai.client },
    koboldStatus: ai.koboldStatus,
    language,
    uiStrings: deps.uiStrings,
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
    label: writingToolLabels(language.value).proofread,
    open: (kind, id, text) => {
      openProofreader({ kind, id }, text);
    },
  }));
  const { editing } = screen;

  return {
    code,
    texts,
    sceneTools,
    loreDrafter,
    openProofreader,
    profileProofreading,
    /** The chat screen's entry points. */
    chatTools: {
      proofreadInput: () => {
        openProofreader({ kind: "chatInput" }, screen.composer.userInput.peek());
      },
      proofreadEdit: () => {
        openProofreader({ kind: "messageEdit" }, editing.editingText.peek());
      },
      enhanceDraft: () => {
        openTool(dialogFlags.draftEnhancerOpen, (tools) => {
          tools.enhancer.openDraftEnhancer();
        });
      },
      rewriteMessage: (index: number) => {
        const chat = chats.openChat.peek();
        if (!chat) return;
        openTool(dialogFlags.messageRewriteOpen, (tools) => {
          tools.rewrite.openMessageRewrite(chat.id, index);
        });
      },
    },
    registerEscapes(escapeOrder: EscapeOrder) {
      const undo = [
        escapeOrder.register(
          "proofreader",
          escapeHandler(dialogFlags.proofreaderOpen, (tools) => tools.proofreader.escapeHandler),
        ),
        escapeOrder.register(
          "draftEnhancer",
          escapeHandler(dialogFlags.draftEnhancerOpen, (tools) => tools.enhancer.escapeHandler),
        ),
        escapeOrder.register(
          "messageRewrite",
          escapeHandler(dialogFlags.messageRewriteOpen, (tools) => tools.rewrite.escapeHandler),
        ),
      ];
      return () => {
        for (const stop of undo) stop();
      };
    },
  };
}
