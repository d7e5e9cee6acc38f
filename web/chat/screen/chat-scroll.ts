import { signal, type ReadonlySignal } from "@preact/signals";
import type { LiveScrollHost, ResponseDisplayMode } from "../../ai";
import { after, now, type Cancel } from "../../shell/clock";
import { NO_DRAWN_ROWS, withDrawnRows, type DrawnRows } from "./drawn-rows";

// Scrolling of the open chat's message list: following a running reply, jumping to a
// continuation and marking the newly continued text for a moment.

const FOLLOW_INTERVAL_MS = 100;
const HIGHLIGHT_MS = 3_000;
const HIGHLIGHT_NAME = "zanto-new-continuation";
const FALLBACK_CLASS = "continuation-highlight-fallback";

export interface ContinuationHighlight {
  readonly chatId: string;
  readonly messageIndex: number;
  readonly offset: number;
  readonly key: string;
}

export interface ChatScrollCells {
  readonly openChatId: ReadonlySignal<string>;
  readonly displayMode: ReadonlySignal<ResponseDisplayMode>;
}

export type ChatScroll = ReturnType<typeof createChatScroll>;

/** Runs after the views have rendered the latest change. */
const afterUpdate = (task: () => void) => after(0, task);
const nextFrame = (task: () => void) => {
  requestAnimationFrame(() => {
    task();
  });
};

interface HighlightRegistry {
  set(name: string, value: unknown): void;
  delete(name: string): void;
}

function highlightRegistry(): {
  registry: HighlightRegistry;
  make: (range: Range) => unknown;
} | null {
  const css = globalThis.CSS as unknown as { highlights?: HighlightRegistry } | undefined;
  const HighlightClass = (globalThis as { Highlight?: new (range: Range) => unknown }).Highlight;
  if (!css?.highlights || !HighlightClass) return null;
  return { registry: css.highlights, make: (range) => new HighlightClass(range) };
}

export function createChatScroll(cells: ChatScrollCells) {
  let list: HTMLElement | null = null;
  let liveChatId = "";
  let lastFollowAt = 0;
  let highlightTimer: Cancel | null = null;
  let highlightCount = 0;
  const highlight = signal<ContinuationHighlight | null>(null);
  const drawnRows = signal<DrawnRows>(NO_DRAWN_ROWS);

  /** Draws these rows of the open chat in full from now on. */
  function drawRows(indices: Iterable<number>) {
    drawnRows.value = withDrawnRows(drawnRows.value, cells.openChatId.value, indices);
  }

  const isOpen = (chatId: string) => chatId !== "" && cells.openChatId.value === chatId;
  const toEnd = () => {
    if (list) list.scrollTop = list.scrollHeight;
  };

  function followLiveScroll(force = false) {
    if (!isOpen(liveChatId)) return;
    const at = now();
    if (!force && at - lastFollowAt < FOLLOW_INTERVAL_MS) return;
    lastFollowAt = at;
    const chatId = liveChatId;
    nextFrame(() => {
      if (isOpen(chatId)) toEnd();
    });
  }

  function clearContinuationHighlight() {
    highlightTimer?.();
    highlightTimer = null;
    highlightRegistry()?.registry.delete(HIGHLIGHT_NAME);
    list?.querySelectorAll(`.${FALLBACK_CLASS}`).forEach((element) => {
      element.classList.remove(FALLBACK_CLASS);
    });
    highlight.value = null;
  }

  function scrollToContinuation(index: number, behavior: ScrollBehavior = "smooth") {
    drawRows([index]);
    afterUpdate(() => {
      nextFrame(() => {
        const target = list?.querySelector<HTMLElement>(
          `[data-continuation-message-index="${index}"]`,
        );
        if (!list || !target) return;
        const listBox = list.getBoundingClientRect();
        const box = target.getBoundingClientRect();
        const centring = Math.max(0, (listBox.height - box.height) / 2);
        const top = Math.max(0, list.scrollTop + box.top - listBox.top - centring);
        list.scrollTo({ top, behavior });
      });
    });
  }

  /** Marks from the anchor to the end of its paragraph, or the whole message without the API. */
  function paintHighlight(state: ContinuationHighlight) {
    const anchor = list?.querySelector(
      `[data-continuation-highlight-key="${CSS.escape(state.key)}"]`,
    );
    if (!anchor) return;
    const highlights = highlightRegistry();
    if (!highlights) {
      anchor.closest(".message")?.classList.add(FALLBACK_CLASS);
      return;
    }
    const paragraph = anchor.closest(".message-text") ?? anchor.parentElement;
    if (!paragraph) return;
    const range = document.createRange();
    range.setStartAfter(anchor);
    range.setEnd(paragraph, paragraph.childNodes.length);
    highlights.registry.set(HIGHLIGHT_NAME, highlights.make(range));
  }

  function markNewContinuation(chatId: string, index: number, offset: number, isFirst: boolean) {
    clearContinuationHighlight();
    if (!isOpen(chatId)) return;
    if (isFirst) {
      scrollToContinuation(index);
      return;
    }
    highlightCount += 1;
    const state = { chatId, messageIndex: index, offset, key: `continuation-${highlightCount}` };
    highlight.value = state;
    drawRows([index]);
    afterUpdate(() => {
      nextFrame(() => {
        if (highlight.value !== state || !isOpen(chatId)) return;
        paintHighlight(state);
      });
    });
    highlightTimer = after(HIGHLIGHT_MS, clearContinuationHighlight);
  }

  /** What the generation session calls for every streamed piece. */
  const liveScrollHost: LiveScrollHost = {
    isLiveListShown: () => cells.displayMode.value === "live" && list !== null,
    followsChat: () => isOpen(liveChatId),
    followLiveScroll: () => {
      followLiveScroll();
    },
    distanceFromEnd: () => (list ? list.scrollHeight - list.scrollTop - list.clientHeight : 0),
    scrollToEndOnNextFrame: () => {
      nextFrame(toEnd);
    },
  };

  return {
    highlight: highlight as ReadonlySignal<ContinuationHighlight | null>,
    drawnRows: drawnRows as ReadonlySignal<DrawnRows>,
    drawRows,
    liveScrollHost,
    /** The view hands in its list element, and null when it goes away. */
    attach: (element: HTMLElement | null) => {
      list = element;
    },
    scrollChatToEnd: () => {
      afterUpdate(toEnd);
    },
    beginLiveScroll: (chatId: string) => {
      liveChatId = chatId;
      afterUpdate(() => {
        followLiveScroll(true);
      });
    },
    followLiveScroll,
    endLiveScroll: (chatId: string = liveChatId) => {
      if (chatId !== liveChatId) return;
      liveChatId = "";
      afterUpdate(() => {
        if (isOpen(chatId)) toEnd();
      });
    },
    scrollToContinuation,
    markNewContinuation,
    clearContinuationHighlight,
  };
}
