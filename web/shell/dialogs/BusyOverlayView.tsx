import { useEffect, useRef } from "preact/hooks";
import type { BusyOverlay } from "./busy-overlay";
import "./app-dialog.css";
import "./busy-overlay.css";

/**
 * The busy view on screen: a box like the page's message boxes, with a bar that sweeps while the
 * work runs. It takes the focus and keeps the keys, so nothing behind it can be used meanwhile.
 */
export function BusyOverlayView({ busy }: { busy: BusyOverlay }) {
  const work = busy.shown.value;
  const overlay = useRef<HTMLDivElement>(null);
  const shown = work !== null;

  useEffect(() => {
    if (shown) overlay.current?.focus({ preventScroll: true });
  }, [shown]);

  if (!work) return null;
  return (
    <div
      ref={overlay}
      class="busy-overlay"
      role="dialog"
      aria-modal="true"
      aria-busy="true"
      aria-labelledby="busy_overlay_title"
      aria-describedby="busy_overlay_text"
      tabIndex={-1}
      onKeyDown={(event) => {
        event.preventDefault();
        event.stopPropagation();
      }}
    >
      <div class="busy-overlay-box">
        <div class="busy-overlay-header">
          <span class="busy-overlay-icon" aria-hidden="true">
            ⏳
          </span>
          <h2 id="busy_overlay_title">{work.title}</h2>
        </div>
        <p id="busy_overlay_text" class="busy-overlay-text" role="status" aria-live="polite">
          {work.text}
        </p>
        <div class="busy-overlay-track" aria-hidden="true">
          <div class="busy-overlay-bar progress-sweep" />
        </div>
      </div>
    </div>
  );
}
