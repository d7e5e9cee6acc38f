export {
  createAppDialogs,
  type AppDialogKind,
  type AppDialogMode,
  type AppDialogOptions,
  type AppDialogRequest,
  type AppDialogs,
  type AppDialogService,
} from "./app-dialog-service";
export { AppDialogView } from "./AppDialogView";
export { createBusyOverlay, type BusyOverlay, type BusyWork } from "./busy-overlay";
export { BusyOverlayView } from "./BusyOverlayView";
export { DIALOG_BUTTON_LABELS, type DialogButtonLabels } from "./dialog-button-labels";
export {
  createEscapeOrder,
  OVERLAY_ESCAPE_ORDER,
  type EscapableOverlay,
  type EscapeOrder,
  type OverlayEscapeHandler,
} from "./escape-order";
export { createWindowKeys, type WindowKeys, type WindowKeysDeps } from "./window-keys";
export { createAiBusyNotice } from "./ai-busy-notice";
