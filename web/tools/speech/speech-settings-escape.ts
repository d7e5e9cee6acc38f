import type { ReadonlySignal } from "@preact/signals";
import type { EscapeOrder } from "../../shell/dialogs";

/** Escape leaves the speech settings as their save-and-close button does. */
export function registerSpeechSettingsEscape(
  escapeOrder: EscapeOrder,
  open: ReadonlySignal<boolean>,
  saveAndClose: () => void,
): () => void {
  return escapeOrder.register("speechSettings", {
    isOpen: () => open.peek(),
    onEscape: saveAndClose,
  });
}
