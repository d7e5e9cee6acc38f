import "../writing/writing-tools.css";
import { AiTaskProgress } from "../../ai";
import { ToolMessageLine } from "../writing/ToolMessageLine";
import { ToolTextBox } from "../writing/ToolTextBox";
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
  const ui = view.uiStrings.value;
  const running = tool.isProofreading.value;
  const ready = view.koboldStatus.value === "ready";
  const source = tool.source.value;
  const result = tool.result.value;
  const target = tool.target.value;
  return (
    <div class="modal-overlay nested-modal proofreader-overlay">
      <div
        class="modal-content proofreader-modal"
        role="dialog"
        aria-modal="true"
        aria-labelledby="proofreader-title"
      >
        <div class="tool-title-row">
          <h2 id="proofreader-title">{texts.title}</h2>
          {target && <span class="muted">{targetLabel(target.kind, texts)}</span>}
          <span class="tool-badge">{texts.localBadge}</span>
        </div>
        <p class="muted">{texts.description}</p>
        {!ready && <p class="tool-notice warning">{ui.errNoModel}</p>}
        <AiTaskProgress
          slot={view.slot}
          kinds={["proofreading"]}
          language={language}
          onPlay={view.onPlay}
        />
        <div class="proofread-columns">
          <ToolTextBox
            label={texts.original}
            value={source}
            maxLength={PROOFREAD_MAX_CHARS}
            language={language}
            spellcheck={view.spellcheck.value}
            disabled={running}
            onInput={tool.editSource}
          />
          <ToolTextBox
            label={texts.corrected}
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
        <ToolMessageLine error={tool.error.value} notice={tool.notice.value} />
        <div class="dialog-buttons">
          <button type="button" class="btn-sm" disabled={running} onClick={tool.closeProofreader}>
            {ui.cancel}
          </button>
          <button
            type="button"
            class="btn-sm"
            disabled={running || source.trim() === "" || !ready}
            onClick={() => void tool.runProofreading()}
          >
            {running ? texts.checking : result !== "" ? texts.recheck : texts.check}
          </button>
          <button
            type="button"
            class="btn-sm accent"
            disabled={running || result === ""}
            onClick={tool.applyProofreading}
          >
            {texts.apply}
          </button>
        </div>
      </div>
    </div>
  );
}
