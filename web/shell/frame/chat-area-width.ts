// The chat area's header adapts to the chat area's own width, not the window's: the side panels
// take a share that depends on the density. The window's engine has no container queries, so
// a ResizeObserver reports the width and the area carries a class per threshold.

/** Below this the header's brand drops its product line, so that its row holds both toggles. */
export const CHAT_AREA_SNUG_MAX_PX = 840;
export const CHAT_AREA_NARROW_MAX_PX = 760;
export const CHAT_AREA_TINY_MAX_PX = 430;

/** The width classes of a chat area whose content box is `width` pixels wide. */
export function chatAreaWidthClass(width: number): string {
  if (width <= CHAT_AREA_TINY_MAX_PX) return "chat-area-snug chat-area-narrow chat-area-tiny";
  if (width <= CHAT_AREA_NARROW_MAX_PX) return "chat-area-snug chat-area-narrow";
  return width <= CHAT_AREA_SNUG_MAX_PX ? "chat-area-snug" : "";
}

/** Reports the width class of `element` now and whenever it changes; returns the disconnect. */
export function observeChatAreaWidth(
  element: Element,
  onClass: (widthClass: string) => void,
): () => void {
  let current: string | null = null;
  const observer = new ResizeObserver((entries) => {
    const entry = entries[entries.length - 1];
    if (!entry) return;
    const next = chatAreaWidthClass(entry.contentRect.width);
    if (next === current) return;
    current = next;
    onClass(next);
  });
  observer.observe(element);
  return () => {
    observer.disconnect();
  };
}
