import type { RefObject } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import type { TheaterMessage } from "../theater-records";
import { turnWindow, type TurnWindow } from "./turn-window";

// Follows the scroll position and size of the stage history and answers the turns to draw. Each
// drawn turn is measured; turns never drawn count with the average measured height. When a turn
// above the view turns out taller or shorter than counted, the history is scrolled by the
// difference so the turns in view stay put, and the follower is told the new offset so the
// correction never reads as the user scrolling.

const MARGIN_TURNS = 40;
const ESTIMATED_TURN_HEIGHT = 120;
const ESTIMATED_VIEW_HEIGHT = 900;
const TURN_SELECTOR = "[data-turn-slot]";

interface HistoryView {
  readonly scrolledPast: number;
  readonly viewHeight: number;
}

/** The first drawn turn reaching into the view, and its top within the scrolled content. */
interface Anchor {
  readonly turnId: string;
  readonly offset: number;
}

export interface TurnWindowView extends TurnWindow {
  readonly listRef: RefObject<HTMLDivElement>;
  /** Scrolls so an undrawn turn gets drawn; false when the turn is unknown. */
  readonly revealTurn: (turnId: string) => boolean;
}

function slots(list: HTMLElement): HTMLElement[] {
  return Array.from(list.querySelectorAll<HTMLElement>(`:scope > ${TURN_SELECTOR}`));
}

function findAnchor(history: HTMLElement, list: HTMLElement): Anchor | null {
  const viewTop = history.getBoundingClientRect().top;
  for (const slot of slots(list)) {
    const box = slot.getBoundingClientRect();
    if (box.bottom > viewTop) {
      return { turnId: slot.dataset.turnSlot ?? "", offset: box.top - viewTop + history.scrollTop };
    }
  }
  return null;
}

function contentTop(history: HTMLElement, element: HTMLElement): number {
  return (
    element.getBoundingClientRect().top - history.getBoundingClientRect().top + history.scrollTop
  );
}

export function useTurnWindow(
  historyRef: RefObject<HTMLElement>,
  messages: readonly TheaterMessage[],
  onShift: (scrollTop: number) => void,
): TurnWindowView {
  const listRef = useRef<HTMLDivElement>(null);
  const heightsRef = useRef(new Map<string, number>());
  const anchorRef = useRef<Anchor | null>(null);
  const [view, setView] = useState<HistoryView>({
    scrolledPast: 0,
    viewHeight: ESTIMATED_VIEW_HEIGHT,
  });
  const [, setMeasured] = useState(0);
  const heightsById = heightsRef.current;
  const known = Array.from(heightsById.values());
  const estimate =
    known.length > 0
      ? known.reduce((sum, each) => sum + each, 0) / known.length
      : ESTIMATED_TURN_HEIGHT;
  const heights = messages.map((message) => heightsById.get(message.id));
  const range = turnWindow({ heights, estimate, ...view, margin: MARGIN_TURNS });
  const rangeRef = useRef({ heights, estimate, range });
  rangeRef.current = { heights, estimate, range };

  const measureView = (history: HTMLElement, list: HTMLElement): HistoryView => ({
    scrolledPast: history.getBoundingClientRect().top - list.getBoundingClientRect().top,
    viewHeight: history.clientHeight > 0 ? history.clientHeight : ESTIMATED_VIEW_HEIGHT,
  });

  const followView = () => {
    const history = historyRef.current;
    const list = listRef.current;
    if (!history || !list) return;
    anchorRef.current = findAnchor(history, list);
    const next = measureView(history, list);
    const current = rangeRef.current;
    const nextRange = turnWindow({ ...current, ...next, margin: MARGIN_TURNS });
    if (nextRange.start !== current.range.start || nextRange.end !== current.range.end) {
      setView(next);
    }
  };
  const followRef = useRef(followView);
  followRef.current = followView;

  useLayoutEffect(() => {
    const history = historyRef.current;
    if (!history) return undefined;
    const update = () => {
      followRef.current();
    };
    history.addEventListener("scroll", update, { passive: true });
    window.addEventListener("resize", update);
    return () => {
      history.removeEventListener("scroll", update);
      window.removeEventListener("resize", update);
    };
  }, [historyRef]);

  useLayoutEffect(() => {
    const history = historyRef.current;
    const list = listRef.current;
    if (!history || !list) return;
    const gap = Number.parseFloat(getComputedStyle(list).rowGap) || 0;
    let changed = false;
    for (const slot of slots(list)) {
      const height = slot.getBoundingClientRect().height;
      const turnId = slot.dataset.turnSlot ?? "";
      if (height > 0 && heightsById.get(turnId) !== height + gap) {
        heightsById.set(turnId, height + gap);
        changed = true;
      }
    }
    const anchor = anchorRef.current;
    const anchorSlot = anchor
      ? slots(list).find((slot) => slot.dataset.turnSlot === anchor.turnId)
      : undefined;
    if (anchor && anchorSlot) {
      const shift = contentTop(history, anchorSlot) - anchor.offset;
      if (Math.abs(shift) >= 0.5) {
        history.scrollTop += shift;
        onShift(history.scrollTop);
      }
    }
    anchorRef.current = findAnchor(history, list);
    if (changed) setMeasured((count) => count + 1);
  });

  const revealTurn = (turnId: string) => {
    const history = historyRef.current;
    const list = listRef.current;
    const index = messages.findIndex((message) => message.id === turnId);
    if (!history || !list || index < 0) return false;
    const current = rangeRef.current;
    const before = current.heights
      .slice(0, index)
      .reduce<number>((sum, height) => sum + (height ?? current.estimate), 0);
    history.scrollTop = contentTop(history, list) + before;
    onShift(history.scrollTop);
    followView();
    return true;
  };

  return { ...range, listRef, revealTurn };
}
