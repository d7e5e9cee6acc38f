import { batch, signal, type Signal } from "@preact/signals";
import { aiErrorMessage } from "../../chat";
import { outputLanguageName, toolBusyText } from "../writing/tool-language";
import { runToolTask } from "../writing/tool-request";
import type { WritingToolDeps } from "../writing/tool-deps";
import type { ToolTexts } from "../writing/tool-texts";
import { proofreadStrings } from "./proofread-strings";
import { requestProofreading } from "./proofreading-request";
import { validateProofreading } from "./proofreading-validation";
import {
  writeProofreadTarget,
  type ProofreaderTarget,
  type ProofreadFields,
} from "./proofread-targets";

// The proofreader: one field's text, corrected by the local model and shown beside the source
// until the user applies it. Source and result survive closing the dialog.

export const PROOFREAD_MAX_CHARS = 8_000;
const INVALID_PROOFREADING_RESPONSE = "INVALID_PROOFREADING_RESPONSE";

export interface ProofreaderDeps extends WritingToolDeps {
  readonly open: Signal<boolean>;
  readonly texts: ToolTexts;
  readonly fields: ProofreadFields;
  /** The names and keywords the model must leave alone. */
  readonly knownTerms: () => string;
}

export type Proofreader = ReturnType<typeof createProofreader>;

export function createProofreader(deps: ProofreaderDeps) {
  const target = signal<ProofreaderTarget | null>(null);
  const { source, result } = deps.texts;
  const error = signal("");
  const notice = signal("");
  const isProofreading = signal(false);
  const strings = () => proofreadStrings(deps.language.peek());

  function openProofreader(next: ProofreaderTarget, text: string) {
    batch(() => {
      target.value = next;
      source.value = text;
      result.value = "";
      error.value = "";
      notice.value = "";
      deps.open.value = true;
    });
  }

  function closeProofreader() {
    if (isProofreading.peek()) return;
    batch(() => {
      deps.open.value = false;
      target.value = null;
      error.value = "";
      notice.value = "";
    });
  }

  /** Refuses without sending anything; the reason's text, or "" when the check may start. */
  function refusal(text: string): string {
    if (text.trim() === "") return strings().empty;
    if (text.length > PROOFREAD_MAX_CHARS) return strings().tooLong;
    if (deps.koboldStatus.peek() !== "ready") return deps.uiStrings.peek().errNoModel;
    if (!deps.ai.slot.beginAiTask("proofreading")) return toolBusyText(deps.language.peek());
    return "";
  }

  async function check(text: string): Promise<string> {
    const language = outputLanguageName(deps.language.peek());
    const terms = deps.knownTerms();
    const uiLanguage = deps.language.peek();
    let answer = await requestProofreading(deps.ai, text, language, terms, false);
    let verdict = validateProofreading(text, answer, uiLanguage);
    if (!verdict.valid) {
      console.warn(`Proofreading response rejected: ${verdict.reason}`);
      answer = await requestProofreading(deps.ai, text, language, terms, true, verdict.reason);
      verdict = validateProofreading(text, answer, uiLanguage);
    }
    if (!verdict.valid) {
      console.warn(`Strict proofreading response rejected: ${verdict.reason}`);
      throw new Error(INVALID_PROOFREADING_RESPONSE);
    }
    return answer;
  }

  async function runProofreading(): Promise<void> {
    batch(() => {
      error.value = "";
      notice.value = "";
      result.value = "";
    });
    const text = source.peek();
    const refused = refusal(text);
    if (refused !== "") {
      error.value = refused;
      return;
    }
    isProofreading.value = true;
    await runToolTask(
      deps.ai.slot,
      async () => {
        const answer = await check(text);
        result.value = answer;
        if (answer === text.trim()) notice.value = strings().noChanges;
      },
      (failure) => {
        const known = failure instanceof Error && failure.message === INVALID_PROOFREADING_RESPONSE;
        error.value = known
          ? strings().invalidResult
          : `${strings().failed} ${aiErrorMessage(failure, deps.language.peek())}`;
      },
    );
    isProofreading.value = false;
  }

  /** Writes the result box as it stands into the target's field, when that still exists. */
  function applyProofreading() {
    const current = target.peek();
    const text = result.peek();
    if (!current || text === "") return;
    if (!writeProofreadTarget(deps.fields, current, text)) {
      error.value = strings().targetMissing;
      return;
    }
    closeProofreader();
  }

  return {
    target,
    source,
    result,
    error,
    notice,
    isProofreading,
    openProofreader,
    closeProofreader,
    runProofreading,
    applyProofreading,
    /** Typing in the source makes the proposal stale. */
    editSource: (text: string) => {
      batch(() => {
        source.value = text;
        result.value = "";
        error.value = "";
        notice.value = "";
      });
    },
    escapeHandler: {
      isOpen: () => deps.open.peek(),
      onEscape: closeProofreader,
    },
  };
}
