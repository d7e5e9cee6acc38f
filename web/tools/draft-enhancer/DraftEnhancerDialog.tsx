import "../writing/writing-tools.css";
import { ToolDialog } from "../writing/ToolDialog";
import { ToolMessageLine } from "../writing/ToolMessageLine";
import { ToolSourceAndResult } from "../writing/ToolSourceAndResult";
import type { ToolViewDeps } from "../writing/tool-view-deps";
import { ENHANCE_MAX_CHARS, type DraftEnhancer } from "./draft-enhancer-model";
import { enhanceDialogStrings } from "./enhance-dialog-strings";
import { writingToolLabels } from "../writing/writing-tool-labels";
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
  const texts = enhanceDialogStrings(language);
  const running = tool.isEnhancingDraft.value;
  const source = tool.source.value;
  const result = tool.result.value;
  const review = tool.needsReview.value;
  return (
    <ToolDialog
      view={view}
      modalClass="player-draft-enhancer-modal"
      titleId="draft-enhancer-title"
      title={texts.title}
      titleAside={
        <span class="muted">{tool.enhancerSender()?.name ?? props.activePlayerName}</span>
      }
      badge={texts.localBadge}
      intro={<p class="muted">{writingToolLabels(language).enhanceTitle}</p>}
      taskKind="player-draft-enhancement"
      buttons={{
        running,
        onClose: tool.closeDraftEnhancer,
        runLabel: running ? texts.creating : result !== "" ? texts.recreate : texts.create,
        runDisabled: source.trim() === "",
        onRun: () => void tool.runDraftEnhancement(),
        applyLabel: review ? texts.applyReview : texts.apply,
        applyDisabled: result.trim() === "",
        onApply: tool.applyDraftEnhancement,
      }}
    >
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
      <ToolSourceAndResult
        view={view}
        running={running}
        source={{
          label: texts.original,
          value: source,
          maxLength: ENHANCE_MAX_CHARS,
          onInput: tool.editSource,
        }}
        result={{
          label: texts.preview,
          value: result,
          maxLength: TOOL_RESULT_MAX_CHARS,
          onInput: tool.editResult,
        }}
        emptyResultEditable
      />
      <ToolMessageLine error={tool.error.value} notice={tool.notice.value} warning={review} />
    </ToolDialog>
  );
}
