import {
  createEscapeOrder,
  createWindowKeys,
  type AppDialogService,
  type BusyOverlay,
} from "../../shell/dialogs";
import type { AppState } from "../state";

interface PageKeysDeps {
  state: AppState;
  dialogs: AppDialogService;
  busyOverlay: BusyOverlay;
  quitApp: () => void;
}

/**
 * The window-wide keys over the shell's own overlays. The two first-start choices require their
 * own way out and the busy view has none, so Escape is swallowed there; a box closes as
 * cancelled.
 */
export function createPageKeys({ state, dialogs, busyOverlay, quitApp }: PageKeysDeps) {
  const escapeOrder = createEscapeOrder();
  const swallow = () => undefined;
  escapeOrder.register("appDialog", {
    isOpen: () => dialogs.currentAppDialog.peek() !== null,
    onEscape: () => {
      dialogs.closeAppDialog(false);
    },
  });
  escapeOrder.register("busyOverlay", {
    isOpen: () => busyOverlay.shown.peek() !== null,
    onEscape: swallow,
  });
  escapeOrder.register("languagePicker", {
    isOpen: () => state.shell.languagePickerOpen.peek(),
    onEscape: swallow,
  });
  escapeOrder.register("inputModeSetup", {
    isOpen: () => state.shell.inputModeSetupPending.peek(),
    onEscape: swallow,
  });
  const windowKeys = createWindowKeys({
    closeTopOverlay: escapeOrder.closeTopOverlay,
    isFullscreen: () => state.appearance.isFullscreen.peek(),
    quitApp,
  });

  /** Listens in the capture phase, so the keys are seen before any field; returns the undo. */
  function listen(target: Window): () => void {
    target.addEventListener("keydown", windowKeys.handleWindowKeydown, true);
    return () => {
      target.removeEventListener("keydown", windowKeys.handleWindowKeydown, true);
    };
  }

  return { escapeOrder, windowKeys, listen };
}
