import { chatScreenTexts } from "./screen-texts";

// The text box that replaces a message's body while it is edited.

export interface MessageEditorProps {
  readonly text: string;
  readonly language: string;
  readonly spellcheck: boolean;
  readonly onInput: (text: string) => void;
  readonly onSave: () => void;
  readonly onCancel: () => void;
  /** The proofreading button, with the proofreader's own label. */
  readonly proofread?: { readonly label: string; readonly onClick: () => void };
}

export function MessageEditor(props: MessageEditorProps) {
  const texts = chatScreenTexts(props.language);
  return (
    <div class="message-editor">
      <textarea
        class="edit-textarea"
        lang={props.language}
        spellcheck={props.spellcheck}
        value={props.text}
        onInput={(event) => {
          props.onInput(event.currentTarget.value);
        }}
      />
      <div class="message-editor-actions">
        {props.proofread && (
          <button type="button" class="btn-sm" onClick={props.proofread.onClick}>
            {props.proofread.label}
          </button>
        )}
        <button type="button" class="btn-sm accent" onClick={props.onSave}>
          {texts.saveClose}
        </button>
        <button type="button" class="btn-sm" onClick={props.onCancel}>
          {texts.cancel}
        </button>
      </div>
    </div>
  );
}
