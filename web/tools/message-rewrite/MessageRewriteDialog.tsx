import "../writing/writing-tools.css";
import { AiTaskProgress } from "../../ai";
import { PROOFREAD_MAX_CHARS } from "../proofreading/proofreader-model";
import { ToolMessageLine } from "../writing/ToolMessageLine";
import { ToolTextBox } from "../writing/ToolTextBox";
import type { ToolViewDeps } from "../writing/tool-view-deps";
import type { MessageRewrite } from "./message-rewrite-model";

// The rewrite of a stored player message: the message and the alternative side by side.

export function MessageRewriteDialog(props: {
  readonly open: boolean;
  readonly rewrite: MessageRewrite;
  readonly view: ToolViewDeps;
  /** The name under the title when the message's sender is unknown. */
  readonly activePlayerName: string;
}) {
  const { rewrite: tool, view } = props;
  if (!props.open) return null;
  const language = view.language.value;
  const ui = view.uiStrings.value;
  const running = tool.isRewritingMessage.value;
  const ready = view.koboldStatus.value === "ready";
  const source = tool.source.value;
  const result = tool.result.value;
  return (
    <div class="modal-overlay nested-modal">
      <div
        class="modal-content proofreader-modal message-rewrite-modal"
        role="dialog"
        aria-modal="true"
        aria-labelledby="message-rewrite-title"
      >
        <div class="tool-title-row">
          <h2 id="message-rewrite-title">{ui.rewritePlayerTitle}</h2>
          <span class="tool-badge">🔒 localhost:5001</span>
        </div>
        <p class="muted rewrite-sender">{tool.rewriteSender()?.name ?? props.activePlayerName}</p>
        <p class="muted">{ui.rewritePlayerDesc}</p>
        {tool.rewriteHasLaterMessages() && (
          <p class="tool-notice warning">{ui.rewritePlayerTimelineWarning}</p>
        )}
        {!ready && <p class="tool-notice warning">{ui.errNoModel}</p>}
        <AiTaskProgress
          slot={view.slot}
          kinds={["player-message-rewrite"]}
          language={language}
          onPlay={view.onPlay}
        />
        <div class="proofread-columns">
          <ToolTextBox
            label={ui.rewritePlayerOriginal}
            value={source}
            maxLength={PROOFREAD_MAX_CHARS}
            language={language}
            spellcheck={view.spellcheck.value}
            disabled={running}
            onInput={tool.editSource}
          />
          <ToolTextBox
            label={ui.rewritePlayerSuggestion}
            value={result}
            language={language}
            spellcheck={view.spellcheck.value}
            disabled={running || result === ""}
            placeholder="—"
            onInput={(text) => {
              tool.result.value = text;
            }}
          />
        </div>
        <ToolMessageLine error={tool.error.value} />
        <div class="dialog-buttons">
          <button
            type="button"
            class="btn-sm"
            disabled={running}
            onClick={tool.closeMessageRewrite}
          >
            {ui.cancel}
          </button>
          <button
            type="button"
            class="btn-sm"
            disabled={running || source.trim() === "" || !ready}
            onClick={() => void tool.runMessageRewrite()}
          >
            {running ? ui.rewritingPlayerMessage : ui.rewritePlayerAction}
          </button>
          <button
            type="button"
            class="btn-sm accent"
            disabled={running || result.trim() === ""}
            onClick={tool.applyMessageRewrite}
          >
            {ui.applyPlayerRewrite}
          </button>
        </div>
      </div>
    </div>
  );
}
