import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import type { UndoRecord } from "./message-undo";
import { messageViewTexts } from "./message-view-texts";

export interface UndoBarProps {
  record: UndoRecord | null;
  language: string;
  onUndo: () => void;
  onDismiss: () => void;
}

/** Offers to take back the last deletion while it can still be undone. */
export function UndoBar({ record, language, onUndo, onDismiss }: UndoBarProps) {
  if (!record) return null;
  const texts = pick(BASE_STRINGS, language);
  const close = messageViewTexts(language).close;
  return (
    <div class="undo-bar" role="status">
      <span aria-hidden="true">🗑️</span>
      <div class="undo-bar-text">
        <strong>
          {record.messages.length === 1 ? texts.messageDeleted : texts.messagesDeleted}
        </strong>
        <small>{texts.undoDeleteHint}</small>
      </div>
      <button type="button" onClick={onUndo}>
        {texts.undoDelete}
      </button>
      <button
        type="button"
        class="undo-bar-close"
        title={close}
        aria-label={close}
        onClick={onDismiss}
      >
        ✕
      </button>
    </div>
  );
}
