import type { RefObject } from "preact";
import { useEffect, useState } from "preact/hooks";

/**
 * The height of the element behind `ref`, kept current; null until first measured. A folding
 * panel animates its height towards this figure: the engine cannot animate to "auto".
 */
export function useContentHeight(ref: RefObject<Element>): number | null {
  const [height, setHeight] = useState<number | null>(null);
  useEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    const observer = new ResizeObserver(() => {
      setHeight(element.getBoundingClientRect().height);
    });
    observer.observe(element);
    return () => {
      observer.disconnect();
    };
  }, [ref]);
  return height;
}
