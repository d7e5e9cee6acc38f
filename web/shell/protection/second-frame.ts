import { useEffect, useState } from "preact/hooks";

/**
 * False until the page has drawn a frame since the caller was mounted, then true. The offer's
 * blurred backdrop costs a full-window blur in software drawing: the window's first frame shows
 * the dialog over its plain dimmed backdrop, and the blur follows in the next. A hidden page
 * draws no frames, so this waits for the window to be shown.
 */
export function useSecondFrame(): boolean {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    if (drawn) return;
    let inner = 0;
    // A change made in the second frame's callback is drawn in that frame, not the first.
    const outer = requestAnimationFrame(() => {
      inner = requestAnimationFrame(() => {
        setDrawn(true);
      });
    });
    return () => {
      cancelAnimationFrame(outer);
      cancelAnimationFrame(inner);
    };
  }, [drawn]);
  return drawn;
}
