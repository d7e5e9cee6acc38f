import { after, type Cancel } from "../shell/clock";
import type { Cell, ChatMessage } from "../records";

// The last deletion of messages can be taken back for a short while. Only one deletion is
// remembered, in memory: a newer one makes the older final, and a restart ends it.

export const UNDO_WINDOW_MS = 15_000;

export interface UndoRecord {
  chatId: string;
  index: number;
  messages: ChatMessage[];
}

export interface MessageUndo {
  /** Remembers a deletion and starts its time; an earlier one becomes final. */
  start(record: UndoRecord): void;
  /** Takes the record away (for undoing it) and stops its time. */
  take(): UndoRecord | null;
  dismiss(): void;
}

export function createMessageUndo(record: Cell<UndoRecord | null>): MessageUndo {
  let cancelTimer: Cancel | null = null;
  const clear = () => {
    cancelTimer?.();
    cancelTimer = null;
    record.value = null;
  };
  return {
    start(next) {
      clear();
      record.value = next;
      cancelTimer = after(UNDO_WINDOW_MS, clear);
    },
    take() {
      const current = record.value;
      clear();
      return current;
    },
    dismiss: clear,
  };
}
