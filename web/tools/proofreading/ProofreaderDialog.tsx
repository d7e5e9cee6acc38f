import "../writing/writing-tools.css";
import { ToolDialog } from "../writing/ToolDialog";
import { ToolMessageLine } from "../writing/ToolMessageLine";
import { ToolSourceAndResult } from "../writing/ToolSourceAndResult";
import type { ToolViewDeps } from "../writing/tool-view-deps";
import { proofreadStrings } from "./proofread-strings";
import { PROOFREAD_MAX_CHARS, type Proofreader } from "./proofreader-model";
import { targetLabel } from "./proofread-targets";

// The proofreader: the field's text and the model's correction side by side. It lies above
// the editors it is opened from.

export function ProofreaderDialog(props: {
  readonly open: boolean;
  readonly proofreader: Proofreader;
  readonly view: ToolViewDeps;
}) {
  const { proofreader: tool, view } = props;
  if (!props.open) return null;
  const language = view.language.value;
  const texts = proofreadStrings(language);
  const running = tool.isProofreading.value;
  const source = tool.source.value;
  const result = tool.result.value;
  const target = tool.target.value;
  return (
    <ToolDialog
      view={view}
      modalClass="proofreader-modal"
      titleId="proofreader-title"
      title={texts.title}
      titleAside={target && <span class="muted">{targetLabel(target.kind, texts)}</span>}
      badge={texts.localBadge}
      intro={<p class="muted">{texts.description}</p>}
      taskKind="proofreading"
      buttons={{
        running,
        onClose: tool.closeProofreader,
        runLabel: running ? texts.checking : result !== "" ? texts.recheck : texts.check,
        runDisabled: source.trim() === "",
        onRun: () => void tool.runProofreading(),
        applyLabel: texts.apply,
        applyDisabled: result === "",
        onApply: tool.applyProofreading,
      }}
    >
      <ToolSourceAndResult
        view={view}
        running={running}
        source={{
          label: texts.original,
          value: source,
          maxLength: PROOFREAD_MAX_CHARS,
          onInput: tool.editSource,
        }}
        result={{
          label: texts.corrected,
          value: result,
          onInput: (text) => {
            tool.result.value = text;
          },
        }}
      />
      <ToolMessageLine error={tool.error.value} notice={tool.notice.value} />
    </ToolDialog>
  );
}
