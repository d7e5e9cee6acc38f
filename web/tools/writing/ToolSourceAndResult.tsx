import { ToolTextBox } from "./ToolTextBox";
import type { ToolViewDeps } from "./tool-view-deps";

// A writing tool's two boxes side by side: the text it works on and the model's result. Both
// rest while the model works; the result box rests while it is empty unless told otherwise.

export interface ToolBox {
  readonly label: string;
  readonly value: string;
  readonly maxLength?: number;
  readonly onInput: (text: string) => void;
}

export function ToolSourceAndResult(props: {
  readonly view: ToolViewDeps;
  readonly running: boolean;
  readonly source: ToolBox;
  readonly result: ToolBox;
  /** The result box takes typing before the model has written anything. */
  readonly emptyResultEditable?: boolean;
}) {
  const { view, running, source, result } = props;
  const language = view.language.value;
  const spellcheck = view.spellcheck.value;
  return (
    <div class="proofread-columns">
      <ToolTextBox {...source} language={language} spellcheck={spellcheck} disabled={running} />
      <ToolTextBox
        {...result}
        language={language}
        spellcheck={spellcheck}
        disabled={running || (result.value === "" && props.emptyResultEditable !== true)}
        placeholder="—"
      />
    </div>
  );
}
