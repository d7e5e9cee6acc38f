// One of the two text boxes of a writing tool: its heading, the box and its counter.

export interface ToolTextBoxProps {
  readonly label: string;
  readonly value: string;
  /** The box's limit, shown as a counter; a box without one has no counter. */
  readonly maxLength?: number;
  readonly language: string;
  readonly spellcheck: boolean;
  readonly disabled?: boolean;
  readonly placeholder?: string;
  readonly onInput: (text: string) => void;
}

export function ToolTextBox(props: ToolTextBoxProps) {
  return (
    <label>
      <strong>{props.label}</strong>
      <textarea
        class="edit-textarea"
        value={props.value}
        maxLength={props.maxLength}
        lang={props.language}
        spellcheck={props.spellcheck}
        disabled={props.disabled}
        placeholder={props.placeholder}
        onInput={(event) => {
          props.onInput(event.currentTarget.value);
        }}
      />
      {props.maxLength !== undefined && (
        <span class="tool-counter">
          {props.value.length} / {props.maxLength}
        </span>
      )}
    </label>
  );
}
