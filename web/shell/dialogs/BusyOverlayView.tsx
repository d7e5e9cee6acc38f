import { useEffect, useRef } from "preact/hooks";
import type { BusyOverlay } from "./busy-overlay";
import "./app-dialog.css";
import "./busy-overlay.css";

/** The stacking order of the fixed layer that holds `element` (layers.css); 0 for the page. */
function layerOf(element: Element): number {
  for (let at: Element | null = element; at; at = at.parentElement) {
    const style = getComputedStyle(at);
    if (style.position === "fixed" && style.zIndex !== "auto") return Number(style.zIndex);
  }
  return 0;
}

/**
 * The busy view on screen: a box like the page's message boxes, with a bar that sweeps while the
 * work runs. It takes the focus and keeps the keys, so nothing behind it can be used meanwhile;
 * when it goes, the focus returns to where it was.
 */
export function BusyOverlayView({ busy }: { busy: BusyOverlay }) {
  const work = busy.shown.value;
  const overlay = useRef<HTMLDivElement>(null);
  const shown = work !== null;

  useEffect(() => {
    if (!shown) return;
    const before = document.activeElement;
    const keepFocus = (event: FocusEvent) => {
      const view = overlay.current;
      const target = event.target;
      // A message box or the lock screen over the view may have the focus; nothing behind it.
      if (!view || !(target instanceof Element) || view.contains(target)) return;
      if (layerOf(target) > layerOf(view)) return;
      view.focus({ preventScroll: true });
    };
    overlay.current?.focus({ preventScroll: true });
    document.addEventListener("focusin", keepFocus);
    return () => {
      document.removeEventListener("focusin", keepFocus);
      if (before instanceof HTMLElement && before.isConnected)
        before.focus({ preventScroll: true });
    };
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
