// Which turns of a long stage history are drawn: those in view plus a margin of turns on either
// side. Turns differ in height, so each drawn turn's measured height is kept and the turns never
// drawn count with an estimate; padding of the summed heights stands for the turns left out, so the
// scroll bar and every offset stay true to the whole history.

export interface TurnWindowInput {
  /** Each turn's height with the gap to the next one; undefined while it was never drawn. */
  readonly heights: readonly (number | undefined)[];
  /** The height counted for a turn never drawn. */
  readonly estimate: number;
  /** How far the list's top lies above the top of the visible area, in pixels (may be negative). */
  readonly scrolledPast: number;
  readonly viewHeight: number;
  /** Turns drawn beyond the visible ones on each side. */
  readonly margin: number;
}

export interface TurnWindow {
  readonly start: number;
  /** One past the last drawn turn. */
  readonly end: number;
  /** The summed heights of the turns left out above and below. */
  readonly paddingTop: number;
  readonly paddingBottom: number;
}

export function turnWindow(input: TurnWindowInput): TurnWindow {
  const { heights, estimate, scrolledPast, viewHeight, margin } = input;
  const count = heights.length;
  if (count === 0) return { start: 0, end: 0, paddingTop: 0, paddingBottom: 0 };
  const viewBottom = scrolledPast + Math.max(0, viewHeight);
  const tops: number[] = [];
  let top = 0;
  let firstVisible = count - 1;
  let lastVisible = -1;
  let foundFirst = false;
  for (let index = 0; index < count; index += 1) {
    tops.push(top);
    const bottom = top + (heights[index] ?? estimate);
    if (!foundFirst && bottom > scrolledPast) {
      firstVisible = index;
      foundFirst = true;
    }
    if (top < viewBottom) lastVisible = index;
    top = bottom;
  }
  const start = Math.max(0, Math.min(firstVisible, lastVisible) - margin);
  const end = Math.min(count, Math.max(firstVisible, lastVisible) + 1 + margin);
  const paddingTop = tops[start] ?? 0;
  const paddingBottom = top - (tops[end] ?? top);
  return { start, end, paddingTop, paddingBottom };
}
