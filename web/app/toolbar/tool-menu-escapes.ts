import type { EscapeOrder } from "../../shell/dialogs";
import type { LayoutCells } from "../../chat";

/**
 * Escape's last two steps, when nothing else is open: the compact tool menu, then the tool
 * bar's More area. Returns the function that removes both.
 */
export function registerToolMenuEscapes(
  escapeOrder: EscapeOrder,
  cells: Pick<LayoutCells, "openCompactMenu" | "toolbarMoreOpen">,
): () => void {
  const removeMenu = escapeOrder.register("compactMenu", {
    isOpen: () => cells.openCompactMenu.value !== null,
    onEscape: () => {
      cells.openCompactMenu.value = null;
    },
  });
  const removeMore = escapeOrder.register("toolbarMoreTools", {
    isOpen: () => cells.toolbarMoreOpen.value,
    onEscape: () => {
      cells.toolbarMoreOpen.value = false;
    },
  });
  return () => {
    removeMenu();
    removeMore();
  };
}
