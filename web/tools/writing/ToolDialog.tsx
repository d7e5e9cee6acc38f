import type { ComponentChildren } from "preact";
import type { AiTaskKind } from "../../ai";
import { AiTaskProgress } from "../../ai/workspaces";
import type { ToolViewDeps } from "./tool-view-deps";

// The frame the writing tools' dialogs share: title row with its badge, the tool's own
// introduction, the warning while no text AI runs, the task's progress, the tool's fields and the
// three buttons — cancel, run, apply.

export interface ToolDialogButtons {
  readonly running: boolean;
  readonly onClose: () => void;
  readonly runLabel: string;
  readonly runDisabled: boolean;
  readonly onRun: () => void;
  readonly applyLabel: string;
  readonly applyDisabled: boolean;
  readonly onApply: () => void;
}

export function ToolDialog(props: {
  readonly view: ToolViewDeps;
  readonly modalClass: string;
  readonly titleId: string;
  readonly title: string;
  /** Beside the title, before the badge. */
  readonly titleAside?: ComponentChildren;
  readonly badge: string;
  /** Below the title row: the description and the tool's own notices. */
  readonly intro: ComponentChildren;
  readonly taskKind: AiTaskKind;
  readonly buttons: ToolDialogButtons;
  readonly children: ComponentChildren;
}) {
  const { view, buttons } = props;
  const ui = view.uiStrings.value;
  const ready = view.koboldStatus.value === "ready";
  return (
    <div class="modal-overlay nested-modal proofreader-overlay">
      <div
        class={`modal-content fixed-action-dialog tool-dialog ${props.modalClass}`}
        role="dialog"
        aria-modal="true"
        aria-labelledby={props.titleId}
      >
        <div class="dialog-topbar tool-title-row">
          <h2 id={props.titleId}>{props.title}</h2>
          {props.titleAside}
          <span class="language-badge tool-badge">{props.badge}</span>
        </div>
        <div class="dialog-scroll-body tool-dialog-body">
          {props.intro}
          {!ready && <p class="notice warning tool-notice">{ui.errNoModel}</p>}
          <AiTaskProgress
            slot={view.slot}
            kinds={[props.taskKind]}
            language={view.language.value}
            onPlay={view.onPlay}
          />
          {props.children}
        </div>
        <div class="dialog-buttons tool-dialog-buttons">
          <button
            type="button"
            class="settings-btn"
            disabled={buttons.running}
            onClick={buttons.onClose}
          >
            {ui.cancel}
          </button>
          <button
            type="button"
            class="settings-btn accent"
            disabled={buttons.running || buttons.runDisabled || !ready}
            onClick={buttons.onRun}
          >
            {buttons.runLabel}
          </button>
          <button
            type="button"
            class="btn-send"
            disabled={buttons.running || buttons.applyDisabled}
            onClick={buttons.onApply}
          >
            {buttons.applyLabel}
          </button>
        </div>
      </div>
    </div>
  );
}
