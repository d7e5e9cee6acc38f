import { options } from "preact";

/**
 * Lets the effects of a hidden page run without waiting for a frame. Preact runs effects after
 * the next frame, but the window starts hidden and its page draws no frames until the start-up
 * shows it: the effects of the first render, the start-up among them, would wait for the
 * engine's slow timer of hidden pages, up to a second. While the page is hidden they run as soon
 * as the current task is done. Once it is shown, Preact's and the signals' own timing applies:
 * effects after the next frame, and a signal's text in the page within the task that changed the
 * signal, so it is drawn with that task's frame and costs no layout of its own.
 */
export function runEffectsWhileHidden(): void {
  const followVisibility = () => {
    if (document.visibilityState === "hidden") {
      options.requestAnimationFrame = (flush) => {
        setTimeout(flush);
      };
    } else {
      delete options.requestAnimationFrame;
    }
  };
  followVisibility();
  document.addEventListener("visibilitychange", followVisibility);
}
