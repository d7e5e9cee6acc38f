import { useEffect, useState } from "preact/hooks";

/**
 * False until the window's first paint has been presented and the page has drawn a frame since,
 * then true. The offer's blurred backdrop costs a full-window blur in software drawing: the
 * window's first frame shows the dialog over its plain dimmed backdrop, and the blur follows in
 * the next. Counting animation frames is not enough: the engine runs them as soon as the window
 * is shown, before its first frame is on the screen, so this waits for the first paint itself.
 */
export function useFrameAfterFirstPaint(): boolean {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    if (drawn) return;
    let frame = 0;
    const observer = new PerformanceObserver((entries) => {
      if (entries.getEntriesByName("first-paint").length === 0) return;
      observer.disconnect();
      // A change made in a frame's callback is drawn in that frame.
      frame = requestAnimationFrame(() => {
        setDrawn(true);
      });
    });
    // Buffered: a first paint from before this mount is delivered at once.
    observer.observe({ type: "paint", buffered: true });
    return () => {
      observer.disconnect();
      cancelAnimationFrame(frame);
    };
  }, [drawn]);
  return drawn;
}
