import { localeTag } from "../shell/i18n";

// Joining a continuation to the reply it continues. When the reply broke off inside a word,
// the model is asked to repeat that word whole; the broken piece is then replaced, so the
// word is not doubled.

const WORD_CHAR = /[\p{L}\p{N}_'’-]/u;
const CUT_WORD_MAX_CHARS = 24;
const JOINS_WITHOUT_BLANK = /^[,.;:!?…)\]}]/u;

export interface MergedContinuation {
  text: string;
  /** Where the new part begins in the merged text. */
  additionOffset: number;
}

/** The word characters that end the text, at most 24 of them; "" when it ends otherwise. */
function cutWord(text: string): string {
  let start = text.length;
  while (
    start > 0 &&
    text.length - start < CUT_WORD_MAX_CHARS &&
    WORD_CHAR.test(text[start - 1] ?? "")
  ) {
    start -= 1;
  }
  return text.slice(start);
}

export function mergeContinuation(
  existing: string,
  addition: string,
  language: string,
): MergedContinuation {
  const added = addition.trimEnd();
  if (added === "") return { text: existing, additionOffset: existing.length };
  const leadless = added.trimStart();
  const word = cutWord(existing);
  const locale = localeTag(language);
  if (
    word !== "" &&
    leadless.toLocaleLowerCase(locale).startsWith(word.toLocaleLowerCase(locale))
  ) {
    const offset = existing.length - word.length;
    return { text: existing.slice(0, offset) + leadless, additionOffset: offset };
  }
  const joinsDirectly =
    /\s$/u.test(existing) || /^\s/u.test(added) || JOINS_WITHOUT_BLANK.test(leadless);
  const text = joinsDirectly ? existing + added : `${existing} ${leadless}`;
  return { text, additionOffset: existing.length };
}
