import { useEffect, useRef } from "preact/hooks";
import type { AppDialogKind, AppDialogService } from "./app-dialog-service";
import "./app-dialog.css";

const KIND_ICONS: Record<AppDialogKind, string> = { info: "ℹ️", warning: "⚠️", error: "⛔" };

/** The box on screen, drawn by the page itself. */
export function AppDialogView({ dialogs }: { dialogs: AppDialogService }) {
  const request = dialogs.currentAppDialog.value;
  const primaryButton = useRef<HTMLButtonElement>(null);
  const promptInput = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (!request) return;
    if (request.mode === "prompt") {
      promptInput.current?.focus({ preventScroll: true });
      promptInput.current?.select();
    } else {
      primaryButton.current?.focus({ preventScroll: true });
    }
  }, [request]);

  if (!request) return null;
  return (
    <div
      class="app-dialog-overlay"
      role="dialog"
      aria-modal="true"
      aria-labelledby="app_dialog_title"
      aria-describedby="app_dialog_message"
      tabIndex={-1}
      // The window-wide handler skips key repeats; a held Escape still closes a box that
      // appears meanwhile, because the repeats reach it here.
      onKeyDown={(event) => {
        if (event.key !== "Escape") return;
        event.preventDefault();
        dialogs.closeAppDialog(false);
      }}
    >
      <form
        class={request.kind === "info" ? "app-dialog" : `app-dialog ${request.kind}`}
        onSubmit={(event) => {
          event.preventDefault();
          dialogs.closeAppDialog(true);
        }}
      >
        <div class="app-dialog-header">
          <span class="app-dialog-icon" aria-hidden="true">
            {KIND_ICONS[request.kind]}
          </span>
          <h2 id="app_dialog_title">{request.title}</h2>
        </div>
        <p id="app_dialog_message" class="app-dialog-message">
          {request.message}
        </p>
        {request.mode === "prompt" && (
          <input
            ref={promptInput}
            class="app-dialog-input"
            autocomplete="off"
            value={dialogs.appDialogValue.value}
            onInput={(event) => {
              dialogs.appDialogValue.value = event.currentTarget.value;
            }}
          />
        )}
        <div class="app-dialog-actions">
          {request.mode !== "message" && (
            <button
              type="button"
              class="settings-btn"
              onClick={() => {
                dialogs.closeAppDialog(false);
              }}
            >
              {request.cancelLabel}
            </button>
          )}
          <button ref={primaryButton} type="submit" class="btn-send app-dialog-primary">
            {request.okLabel}
          </button>
        </div>
      </form>
    </div>
  );
}
