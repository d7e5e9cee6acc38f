// Finds the list's blocks that are not drawn yet and lie within one view height of what the list
// shows, so they are drawn before they scroll into sight. The list's children stand in message
// order, so a binary search over their positions finds the first one near the view; only the few
// children near it are measured.

export const PENDING_BLOCK_CLASS = "pending-rows";
const FIRST_ROW_ATTRIBUTE = "data-first-row";

/** The attribute of a block not drawn yet: its first message. */
export function pendingBlockAttribute(first: number) {
  return { [FIRST_ROW_ATTRIBUTE]: first };
}

/** The first position in 0 … count whose child is not above `top`. */
function firstChildReaching(children: HTMLCollection, top: number): number {
  let low = 0;
  let high = children.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if ((children[middle]?.getBoundingClientRect().bottom ?? top) < top) low = middle + 1;
    else high = middle;
  }
  return low;
}

/** The first message of each block near the view that is not drawn yet. */
export function pendingRowsNearView(list: HTMLElement, rows: HTMLElement): number[] {
  const view = list.getBoundingClientRect();
  const reach = view.height;
  const children = rows.children;
  const near: number[] = [];
  for (let at = firstChildReaching(children, view.top - reach); at < children.length; at++) {
    const child = children[at];
    if (!child || child.getBoundingClientRect().top > view.bottom + reach) break;
    if (child.classList.contains(PENDING_BLOCK_CLASS)) {
      near.push(Number(child.getAttribute(FIRST_ROW_ATTRIBUTE)));
    }
  }
  return near;
}
