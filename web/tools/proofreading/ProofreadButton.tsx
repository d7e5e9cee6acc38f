import { writingToolLabels } from "../writing/writing-tool-labels";

// The button beside a text field that opens the proofreader for it.

export function ProofreadButton(props: {
  readonly language: string;
  readonly disabled?: boolean;
  readonly onClick: () => void;
}) {
  return (
    <button
      type="button"
      class="settings-btn compact"
      disabled={props.disabled}
      onClick={props.onClick}
    >
      {writingToolLabels(props.language).proofread}
    </button>
  );
}
