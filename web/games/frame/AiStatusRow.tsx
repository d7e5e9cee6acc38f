import type { AiStatusInputs } from "./game-inputs";
import type { AiStatusTexts } from "./frame-strings";

type StatusLook = "finished" | "running" | "idle";

/** What the AI does while the user plays: ready, running (with cancel) or idle. */
export function AiStatusRow(props: AiStatusInputs & { texts: AiStatusTexts }) {
  const { texts, aiFinished, aiActive, activityLabel, onCancel } = props;
  const look: StatusLook = aiFinished ? "finished" : aiActive ? "running" : "idle";
  const line = aiFinished ? texts.taskFinished : aiActive ? texts.taskRunning : texts.taskIdle;
  return (
    <div class={`game-ai-status is-${look}`} role="status" aria-live="polite">
      <span class="game-ai-dot" aria-hidden="true" />
      <div class="game-ai-text">
        <span>{line}</span>
        {look === "running" && activityLabel !== "" && <small>{activityLabel}</small>}
      </div>
      {aiFinished ? (
        <button type="button" class="btn-sm game-ai-result" onClick={props.onClose}>
          {texts.backToResult}
        </button>
      ) : (
        aiActive &&
        onCancel && (
          <button
            type="button"
            class="btn-sm game-ai-cancel"
            disabled={props.cancelling}
            onClick={onCancel}
          >
            {`■ ${texts.cancel}`}
          </button>
        )
      )}
    </div>
  );
}
