// Finds the list's blocks that are not drawn yet once they come within one view height of what
// the list shows, so they are drawn before they scroll into sight. An intersection observer
// reports them after the browser's own layout of a frame, so neither scrolling nor a streamed
// reply makes the page measure its rows.

export const PENDING_BLOCK_CLASS = "pending-rows";
const FIRST_ROW_ATTRIBUTE = "data-first-row";
const NEAR_VIEW_MARGIN = "100% 0px";

/** The attribute of a block not drawn yet: its first message. */
export function pendingBlockAttribute(first: number) {
  return { [FIRST_ROW_ATTRIBUTE]: first };
}

/** Watches pending blocks inside the list; hands over the first message of each that comes near. */
export function watchRowsNearView(list: HTMLElement, onNear: (firstRows: number[]) => void) {
  const observer = new IntersectionObserver(
    (entries) => {
      const near = entries
        .filter((entry) => entry.isIntersecting)
        .map((entry) => Number(entry.target.getAttribute(FIRST_ROW_ATTRIBUTE)));
      if (near.length > 0) onNear(near);
    },
    { root: list, rootMargin: NEAR_VIEW_MARGIN },
  );
  /** Watches one pending block until the returned call. */
  return (block: Element) => {
    observer.observe(block);
    return () => {
      observer.unobserve(block);
    };
  };
}
