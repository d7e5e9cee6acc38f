import { useEffect, useRef } from "preact/hooks";

// The end of a catalogue list that is not drawn whole yet: once it comes within one view height
// of what the online view shows, the next cards are drawn. A full catalogue has 2,000 rows, and
// drawing them all at once on every keystroke in the search field would stall the typing.

const NEAR_VIEW_MARGIN = "100% 0px";

export function MoreCatalogCards({ onNear }: { readonly onNear: () => void }) {
  const marker = useRef<HTMLLIElement>(null);
  useEffect(() => {
    const element = marker.current;
    if (!element) return undefined;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) onNear();
      },
      { root: element.closest(".lore-online"), rootMargin: NEAR_VIEW_MARGIN },
    );
    observer.observe(element);
    return () => {
      observer.disconnect();
    };
  }, [onNear]);
  return <li ref={marker} class="lore-online-more" aria-hidden="true" />;
}
