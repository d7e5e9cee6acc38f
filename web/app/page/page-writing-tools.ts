import { batch, computed, type ReadonlySignal, type Signal } from "@preact/signals";
import type { ProfileProofreading } from "../../chat";
import type { EscapeOrder, OverlayEscapeHandler } from "../../shell/dialogs";
import { partOnFirstUse } from "../../shell/on-first-use";
import { createToolTexts, writingToolLabels, type ProofreaderTarget } from "../../tools";
import type { LoadedWritingTools, LoadedWritingToolsDeps } from "./loaded-writing-tools";

// The writing tools as the first screen knows them: the proofreader's and the message rewrite's
// texts for the resume record, the entry points in the chat screen, the profile editor and the
// story books, and Escape on their dialogs. The proofreader, the rewrite, the draft enhancer and
// the scene book's and lorebook's drafting tools load on first use (loaded-writing-tools.tsx).

export type PageWritingTools = ReturnType<typeof createPageWritingTools>;

export function createPageWritingTools(deps: LoadedWritingToolsDeps) {
  const { state, screen } = deps;
  const { chats, dialogFlags } = state;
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
