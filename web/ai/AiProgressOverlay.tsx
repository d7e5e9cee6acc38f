import "./ai-progress.css";

export interface AiProgressOverlayProps {
  visible?: boolean;
  title?: string;
  detail?: string;
  elapsed?: string;
  cancelLabel?: string;
  cancellingLabel?: string;
  playLabel?: string;
  cancelling?: boolean;
  onCancel?: () => void;
  onPlay?: () => void;
}

/** The compact progress strip of a one-shot AI task or a picture job. */
export function AiProgressOverlay({
  visible = false,
  title = "",
  detail = "",
  elapsed = "",
  cancelLabel = "Abbrechen",
  cancellingLabel = "Abbruch wird ausgeführt …",
  playLabel = "Zeitvertreib",
  cancelling = false,
  onCancel = () => undefined,
  onPlay,
}: AiProgressOverlayProps) {
  if (!visible) return null;
  return (
    <div
      class={cancelling ? "ai-progress is-cancelling" : "ai-progress"}
      role="status"
      aria-live="polite"
      aria-busy="true"
    >
      <div class="ai-progress-row">
        <span class="ai-progress-spinner" aria-hidden="true" />
        <div class="ai-progress-text">
          <strong class="ai-progress-title">{title}</strong>
          {detail && <span class="ai-progress-detail">{detail}</span>}
        </div>
        {elapsed && <span class="ai-progress-elapsed">{elapsed}</span>}
        <div class="ai-progress-actions">
          {onPlay && (
            <button
              type="button"
              class="ai-progress-button ai-progress-play"
              disabled={cancelling}
              onClick={onPlay}
            >
              {playLabel}
            </button>
          )}
          <button
            type="button"
            class="ai-progress-button ai-progress-cancel"
            disabled={cancelling}
            onClick={onCancel}
          >
            {cancelling ? cancellingLabel : `■ ${cancelLabel}`}
          </button>
        </div>
      </div>
      <div class="ai-progress-track" aria-hidden="true">
        <div class="ai-progress-bar" />
      </div>
    </div>
  );
}
