import "../writing/writing-tools.css";
import { ToolDialog } from "../writing/ToolDialog";
import { PROOFREAD_MAX_CHARS } from "../proofreading/proofreader-model";
import { ToolMessageLine } from "../writing/ToolMessageLine";
import { ToolSourceAndResult } from "../writing/ToolSourceAndResult";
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
  const ui = view.uiStrings.value;
  const running = tool.isRewritingMessage.value;
  const source = tool.source.value;
  const result = tool.result.value;
  return (
    <ToolDialog
      view={view}
      modalClass="proofreader-modal message-rewrite-modal"
      titleId="message-rewrite-title"
      title={ui.rewritePlayerTitle}
      badge="🔒 localhost:5001"
      intro={
        <>
          <p class="muted rewrite-sender">{tool.rewriteSender()?.name ?? props.activePlayerName}</p>
          <p class="muted">{ui.rewritePlayerDesc}</p>
          {tool.rewriteHasLaterMessages() && (
            <p class="notice warning tool-notice">{ui.rewritePlayerTimelineWarning}</p>
          )}
        </>
      }
      taskKind="player-message-rewrite"
      buttons={{
        running,
        onClose: tool.closeMessageRewrite,
        runLabel: running ? ui.rewritingPlayerMessage : ui.rewritePlayerAction,
        runDisabled: source.trim() === "",
        onRun: () => void tool.runMessageRewrite(),
        applyLabel: ui.applyPlayerRewrite,
        applyDisabled: result.trim() === "",
        onApply: tool.applyMessageRewrite,
      }}
    >
      <ToolSourceAndResult
        view={view}
        running={running}
        source={{
          label: ui.rewritePlayerOriginal,
          value: source,
          maxLength: PROOFREAD_MAX_CHARS,
          onInput: tool.editSource,
        }}
        result={{
          label: ui.rewritePlayerSuggestion,
          value: result,
          onInput: (text) => {
            tool.result.value = text;
          },
        }}
      />
      <ToolMessageLine error={tool.error.value} />
    </ToolDialog>
  );
}
