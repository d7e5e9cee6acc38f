import { signal, type ReadonlySignal } from "@preact/signals";
import type { LiveScrollHost, ResponseDisplayMode } from "../../ai";
import { after, type Cancel } from "../../shell/clock";
import { NO_DRAWN_ROWS, withDrawnRows, type DrawnRows } from "./drawn-rows";
import { newestTurnOffset } from "./newest-turn-offset";
import { watchRowsNearView } from "./rows-near-view";

// Scrolling of the open chat's message list: opening a chat at its newest turn, following a
// running reply, drawing the rows that come near the view, jumping to a continuation and marking
// the newly continued text for a moment.
// Following and drawing act on what observers report after the browser's layout of a frame, so a
// streamed piece makes the page lay out only once.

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
/** Runs once the next frame has been drawn, with the layout of that frame. */
const afterNextFrame = (task: () => void) => {
  nextFrame(() => after(0, task));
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
  /** Counts the openings at the newest turn; a pending one acts only while it is the latest. */
  let positioning = 0;
  let watchPending: ((block: Element) => () => void) | null = null;
  let bubbleGrowth: ResizeObserver | null = null;
  let liveChatId = "";
  let highlightTimer: Cancel | null = null;
  let highlightCount = 0;
  const highlight = signal<ContinuationHighlight | null>(null);
  const drawnRows = signal<DrawnRows>(NO_DRAWN_ROWS);
  /**
   * Where the list last came to rest: put there by the program (at the newest turn, or a restored
   * offset) or moved since, by the user or by the engine as rows above it take their size; null
   * while no list is drawn. The save watches it through `scrollOffset`: a snapshot taken before
   * the list was placed (the one at the end of a load) is taken again once it is, and again
   * whenever the list moves, so a window that ends without a word reopens where the list was.
   */
  const placedOffset = signal<number | null>(null);
  let stopFollowingScroll: (() => void) | null = null;

  /** Draws these rows of the open chat in full from now on. */
  function drawRows(indices: Iterable<number>) {
    drawnRows.value = withDrawnRows(drawnRows.value, cells.openChatId.value, indices);
  }

  const isOpen = (chatId: string) => chatId !== "" && cells.openChatId.value === chatId;
  const toEnd = () => {
    if (list) list.scrollTop = list.scrollHeight;
  };

  function showNewestTurn() {
    if (!list) return;
    const newest = Array.from(list.querySelectorAll("article.message")).at(-1);
    const newestTop = newest
      ? list.scrollTop + newest.getBoundingClientRect().top - list.getBoundingClientRect().top
      : null;
    list.scrollTop = newestTurnOffset({
      scrollHeight: list.scrollHeight,
      clientHeight: list.clientHeight,
      newestTop,
    });
    placedOffset.value = list.scrollTop;
  }

  /**
   * Shows the open chat's newest turn. The engine sizes newly drawn rows (content-visibility:
   * auto) only in the frame after they appear, and the rows that then come into view in the frame
   * after that; so this waits for the first and looks again after the second. A restored view
   * state's offset ends that positioning (`restoreOffset`), whichever frame it comes in.
   */
  function openAtNewestTurn() {
    const mine = ++positioning;
    const showIfStill = () => {
      if (mine === positioning) showNewestTurn();
    };
    afterUpdate(() => {
      afterNextFrame(() => {
        showIfStill();
        afterNextFrame(showIfStill);
      });
    });
  }

  /** Puts the list at a restored offset; an opening still positioning at the end gives way. */
  function restoreOffset(top: number) {
    positioning++;
    if (!list) return;
    list.scrollTop = top;
    placedOffset.value = list.scrollTop;
  }

  /** The followed chat's list keeps its end in view while the live bubble grows. */
  function attachLiveBubble(bubble: HTMLElement | null) {
    bubbleGrowth?.disconnect();
    bubbleGrowth = null;
    if (!bubble) return;
    bubbleGrowth = new ResizeObserver(() => {
      if (cells.displayMode.peek() === "live" && isOpen(liveChatId)) toEnd();
    });
    bubbleGrowth.observe(bubble);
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
      stopFollowingScroll?.();
      stopFollowingScroll = null;
      list = element;
      placedOffset.value = null;
      watchPending = element && watchRowsNearView(element, drawRows);
      if (!element) return;
      const follow = () => {
        placedOffset.value = element.scrollTop;
      };
      element.addEventListener("scroll", follow, { passive: true });
      stopFollowingScroll = () => {
        element.removeEventListener("scroll", follow);
      };
      openAtNewestTurn();
    },
    openAtNewestTurn,
    restoreOffset,
    /** The list's scroll offset; null while no list is drawn. */
    scrollOffset: () => {
      const placed = placedOffset.value;
      return list ? list.scrollTop : placed;
    },
    /** Draws a block not drawn yet once it comes near the view; the returned call stops that. */
    watchPendingBlock: (block: Element) => watchPending?.(block),
    attachLiveBubble,
    scrollChatToEnd: () => {
      afterUpdate(toEnd);
    },
    beginLiveScroll: (chatId: string) => {
      liveChatId = chatId;
      afterUpdate(() => {
        nextFrame(() => {
          if (isOpen(chatId)) toEnd();
        });
      });
    },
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
