import { options } from "preact";

/**
 * Lets the effects of a hidden page run without waiting for a frame. Preact runs effects after
 * the next frame, but the window starts hidden and its page draws no frames until the start-up
 * shows it: the effects of the first render, the start-up among them, would wait for the
 * engine's slow timer of hidden pages, up to a second. While the page is hidden they run as soon
 * as the current task is done; once it is shown, after the next frame as before.
 */
export function runEffectsWhileHidden(): void {
  options.requestAnimationFrame = (flushEffects) => {
    if (document.visibilityState === "hidden") {
      setTimeout(flushEffects);
    } else {
      requestAnimationFrame(() => setTimeout(flushEffects));
    }
  };
}
