import type { RefObject } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";

/**
 * Folds the element behind `ref` open and shut by animating its height. The engine cannot
 * animate to "auto", so the height runs between 0 and the measured content height, and an open
 * panel is left without a limit afterwards, free to grow with its content.
 */
export function useFold(ref: RefObject<HTMLElement>, open: boolean): void {
  const drawn = useRef(false);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    const style = element.style;
    if (!drawn.current) {
      drawn.current = true;
      style.maxHeight = open ? "none" : "0px";
      return undefined;
    }
    style.maxHeight = `${element.scrollHeight}px`;
    if (!open) {
      // Reading the layout commits the start height, so the collapse runs from it.
      element.getBoundingClientRect();
      style.maxHeight = "0px";
      return undefined;
    }
    const release = () => {
      style.maxHeight = "none";
    };
    if (parseFloat(getComputedStyle(element).transitionDuration) === 0) {
      release();
      return undefined;
    }
    element.addEventListener("transitionend", release, { once: true });
    return () => {
      element.removeEventListener("transitionend", release);
    };
  }, [ref, open]);
}
