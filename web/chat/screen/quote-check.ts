import { signal, type ReadonlySignal, type Signal } from "@preact/signals";
import { findQuoteProblems, type QuoteProblem } from "../quote-problems";

// The check of a roleplay turn's quotation marks before it is sent. When it finds a problem the
// dialog opens and the sender waits for the user's answer: the text to send, or null. One
// question at a time: an attempt while the dialog is open is dropped.

export type QuoteCheck = ReturnType<typeof createQuoteCheck>;

export interface QuoteCheckCells {
  readonly enabled: ReadonlySignal<boolean>;
  /** The dialog's open flag, shared with the page's Escape order. */
  readonly open: Signal<boolean>;
}

export function createQuoteCheck(cells: QuoteCheckCells) {
  const draft = signal("");
  const problems = signal<readonly QuoteProblem[]>([]);
  let answer: ((text: string | null) => void) | null = null;

  function confirmQuotesBeforeSend(text: string): Promise<string | null> {
    const found = cells.enabled.value ? findQuoteProblems(text) : [];
    if (found.length === 0) return Promise.resolve(text);
    if (cells.open.value || answer) return Promise.resolve(null);
    draft.value = text;
    problems.value = found;
    cells.open.value = true;
    return new Promise((resolve) => {
      answer = resolve;
    });
  }

  function close(result: string | null) {
    const resolve = answer;
    answer = null;
    cells.open.value = false;
    problems.value = [];
    resolve?.(result);
  }

  const editDraft = (text: string) => {
    draft.value = text;
    problems.value = findQuoteProblems(text);
  };
  const cancel = () => {
    close(null);
  };
  /** Sends the text as it stands, problems and all. */
  const continueAnyway = () => {
    if (draft.value.trim() !== "") close(draft.value);
  };
  const correctAndContinue = () => {
    problems.value = findQuoteProblems(draft.value);
    if (problems.value.length === 0 && draft.value.trim() !== "") close(draft.value);
  };

  return {
    draft,
    problems,
    confirmQuotesBeforeSend,
    editDraft,
    cancel,
    continueAnyway,
    correctAndContinue,
  };
}
