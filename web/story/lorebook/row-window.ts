// Which rows of a long list are drawn: those in view plus a margin on either side, so scrolling
// and moving the focus with Tab find the next rows already there. The rest is left as padding of
// the same height, so the scroll bar stays true to the whole list.

export interface RowWindowInput {
  /** How far the list's top lies above the top of the visible area, in pixels (may be negative). */
  readonly scrolledPast: number;
  readonly viewHeight: number;
  /** The distance from one row's top to the next one's. */
  readonly rowPitch: number;
  readonly rowCount: number;
  /** Rows drawn beyond the visible ones on each side. */
  readonly margin: number;
}

export interface RowWindow {
  readonly start: number;
  /** One past the last drawn row. */
  readonly end: number;
}

export function rowWindow(input: RowWindowInput): RowWindow {
  const { scrolledPast, viewHeight, rowPitch, rowCount, margin } = input;
  if (rowCount <= 0) return { start: 0, end: 0 };
  if (!(rowPitch > 0)) return { start: 0, end: Math.min(rowCount, 2 * margin + 1) };
  const firstVisible = Math.floor(Math.max(0, scrolledPast) / rowPitch);
  const lastVisible = Math.floor(Math.max(0, scrolledPast + Math.max(0, viewHeight)) / rowPitch);
  const start = Math.min(Math.max(0, firstVisible - margin), rowCount - 1);
  const end = Math.min(rowCount, Math.max(start + 1, lastVisible + 1 + margin));
  return { start, end };
}
