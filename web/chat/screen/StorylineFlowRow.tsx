import { aiTaskStrings } from "../../ai";
import type { ChatScreen } from "./chat-screen-model";

const SIGNS = { success: "✓", warning: "⚠", running: "⏳" } as const;

/** The row beside the input while a held reply waits for its story update, then its outcome. */
export function StorylineFlowRow({ screen }: { screen: ChatScreen }) {
  const { storylineFlow: flow, deps } = screen;
  const text = flow.text.value;
  if (text === "") return null;
  const kind = flow.kind.value;
  const aiBusy = deps.ai.session.isGenerating.value || deps.ai.isAiTaskRunning.value;
  return (
    <div class={`storyline-flow storyline-flow-${kind}`} role="status" aria-live="polite">
      <span class="storyline-flow-sign" aria-hidden="true">
        {kind === "running" && <span class="storyline-flow-spinner" />}
        {SIGNS[kind]}
      </span>
      <span class="storyline-flow-text">{text}</span>
      {kind === "running" && aiBusy && (
        <button
          type="button"
          class="storyline-flow-play"
          disabled={flow.cancelling.value}
          onClick={deps.openWaitingGames}
        >
          {aiTaskStrings(deps.sources.language.value).play}
        </button>
      )}
    </div>
  );
}
