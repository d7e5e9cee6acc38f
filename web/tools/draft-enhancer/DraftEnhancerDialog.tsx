import "../writing/writing-tools.css";
import { AiTaskProgress } from "../../ai";
import { ToolMessageLine } from "../writing/ToolMessageLine";
import { ToolTextBox } from "../writing/ToolTextBox";
import type { ToolViewDeps } from "../writing/tool-view-deps";
import { ENHANCE_MAX_CHARS, type DraftEnhancer } from "./draft-enhancer-model";
import { enhanceStrings } from "./enhance-strings";
import { TOOL_RESULT_MAX_CHARS, type EnhancementLevel } from "./enhancement-validation";

// The draft enhancer: the unsent draft and the elaborated preview side by side.

const LEVELS: readonly EnhancementLevel[] = ["subtle", "atmospheric", "detailed"];

export function DraftEnhancerDialog(props: {
  readonly open: boolean;
  readonly enhancer: DraftEnhancer;
  readonly view: ToolViewDeps;
  readonly activePlayerName: string;
}) {
  const { enhancer: tool, view } = props;
  if (!props.open) return null;
  const language = view.language.value;
  const texts = enhanceStrings(language);
  const ui = view.uiStrings.value;
  const running = tool.isEnhancingDraft.value;
  const ready = view.koboldStatus.value === "ready";
  const source = tool.source.value;
  const result = tool.result.value;
  const review = tool.needsReview.value;
  return (
    <div class="modal-overlay nested-modal">
      <div
        class="modal-content player-draft-enhancer-modal"
        role="dialog"
        aria-modal="true"
        aria-labelledby="draft-enhancer-title"
      >
        <div class="tool-title-row">
          <h2 id="draft-enhancer-title">{texts.title}</h2>
          <span class="muted">{tool.enhancerSender()?.name ?? props.activePlayerName}</span>
          <span class="tool-badge">{texts.localBadge}</span>
        </div>
        <p class="muted">{texts.description}</p>
        <AiTaskProgress
          slot={view.slot}
          kinds={["player-draft-enhancement"]}
          language={language}
          onPlay={view.onPlay}
        />
        {!ready && <p class="tool-notice warning">{ui.errNoModel}</p>}
        <div class="tool-levels" role="group" aria-label={texts.levelLabel}>
          <strong>{texts.levelLabel}</strong>
          {LEVELS.map((level) => (
            <button
              key={level}
              type="button"
              class={`btn-sm${tool.level.value === level ? " accent" : ""}`}
              aria-pressed={tool.level.value === level}
              title={texts[`${level}Hint`]}
              disabled={running}
              onClick={() => {
                tool.chooseLevel(level);
              }}
            >
              {texts[level]}
            </button>
          ))}
        </div>
        <p class="muted small">ℹ️ {texts.contextHint}</p>
        <div class="proofread-columns">
          <ToolTextBox
            label={texts.original}
            value={source}
            maxLength={ENHANCE_MAX_CHARS}
            language={language}
            spellcheck={view.spellcheck.value}
            disabled={running}
            onInput={tool.editSource}
          />
          <ToolTextBox
            label={texts.preview}
            value={result}
            maxLength={TOOL_RESULT_MAX_CHARS}
            language={language}
            spellcheck={view.spellcheck.value}
            disabled={running}
            placeholder="—"
            onInput={tool.editResult}
          />
        </div>
        <ToolMessageLine error={tool.error.value} notice={tool.notice.value} warning={review} />
        <div class="dialog-buttons">
          <button type="button" class="btn-sm" disabled={running} onClick={tool.closeDraftEnhancer}>
            {ui.cancel}
          </button>
          <button
            type="button"
            class="btn-sm"
            disabled={running || source.trim() === "" || !ready}
            onClick={() => void tool.runDraftEnhancement()}
          >
            {running ? texts.creating : result !== "" ? texts.recreate : texts.create}
          </button>
          <button
            type="button"
            class="btn-sm accent"
            disabled={running || result.trim() === ""}
            onClick={tool.applyDraftEnhancement}
          >
            {review ? texts.applyReview : texts.apply}
          </button>
        </div>
      </div>
    </div>
  );
}
