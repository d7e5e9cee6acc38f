import type { RefObject } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { rowWindow, type RowWindow } from "./row-window";

// Follows the scroll position and size of the pane a long list scrolls in, and answers the rows
// to draw. Until the first row is laid out, a row's height and the view's are estimated.

const MARGIN_ROWS = 10;
const ESTIMATED_PITCH = 36;
const ESTIMATED_VIEW_HEIGHT = 900;

interface ListView {
  readonly scrolledPast: number;
  readonly viewHeight: number;
  readonly rowPitch: number;
}

const sameView = (a: ListView, b: ListView) =>
  a.scrolledPast === b.scrolledPast && a.viewHeight === b.viewHeight && a.rowPitch === b.rowPitch;

function measure(pane: HTMLElement, list: HTMLElement, previous: ListView): ListView {
  const row = list.firstElementChild;
  const rowHeight = row ? row.getBoundingClientRect().height : 0;
  const gap = Number.parseFloat(getComputedStyle(list).rowGap) || 0;
  return {
    scrolledPast: pane.getBoundingClientRect().top - list.getBoundingClientRect().top,
    viewHeight: pane.clientHeight > 0 ? pane.clientHeight : previous.viewHeight,
    rowPitch: rowHeight > 0 ? rowHeight + gap : previous.rowPitch,
  };
}

export interface RowWindowView extends RowWindow {
  readonly listRef: RefObject<HTMLUListElement>;
  /** The list's padding standing for the rows not drawn above and below. */
  readonly paddingTop: number;
  readonly paddingBottom: number;
}

export function useRowWindow(paneRef: RefObject<HTMLElement>, rowCount: number): RowWindowView {
  const listRef = useRef<HTMLUListElement>(null);
  const [view, setView] = useState<ListView>({
    scrolledPast: 0,
    viewHeight: ESTIMATED_VIEW_HEIGHT,
    rowPitch: ESTIMATED_PITCH,
  });
  const viewRef = useRef(view);
  useLayoutEffect(() => {
    const pane = paneRef.current;
    if (!pane) return undefined;
    const update = () => {
      const list = listRef.current;
      if (!list) return;
      const next = measure(pane, list, viewRef.current);
      if (sameView(viewRef.current, next)) return;
      viewRef.current = next;
      setView(next);
    };
    update();
    pane.addEventListener("scroll", update, { passive: true });
    window.addEventListener("resize", update);
    return () => {
      pane.removeEventListener("scroll", update);
      window.removeEventListener("resize", update);
    };
  }, [paneRef, rowCount > 0]);
  const range = rowWindow({ ...view, rowCount, margin: MARGIN_ROWS });
  return {
    ...range,
    listRef,
    paddingTop: range.start * view.rowPitch,
    paddingBottom: (rowCount - range.end) * view.rowPitch,
  };
}
