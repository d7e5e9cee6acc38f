import { proofreadStrings } from "./proofread-strings";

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
      {proofreadStrings(props.language).button}
    </button>
  );
}
