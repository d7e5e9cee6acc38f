import { isLanguage, LANGUAGE_CODES, UI_LANGUAGES, type Language } from "../shell/languages";
import { STOP_WORDS } from "./stop-words";

// Guessing a text's language by its stop words. The story memory must be written in the
// interface language; this check catches a model that drifted into another one.

const MIN_WORDS = 8;
const WORD = /[\p{L}\p{N}]+(?:['’-][\p{L}\p{N}]+)*/gu;
const LETTER_WORD = /\p{L}+(?:['’-]\p{L}+)*/gu;
const SENTENCE_BREAK = /(?<=[.!?…])\s+(?=[\p{Lu}„“«»'"])/u;

export function countWords(text: string): number {
  return text.trim().match(WORD)?.length ?? 0;
}

/** The code when a stop-word set exists for it, else "". */
export function supportedLanguageCode(code: unknown): Language | "" {
  if (typeof code !== "string") return "";
  const normalized = code.trim().toLowerCase();
  return isLanguage(normalized) ? normalized : "";
}

function stopWordCount(words: readonly string[], code: Language): number {
  const stopWords = STOP_WORDS[code];
  let count = 0;
  for (const word of words) if (stopWords.has(word)) count += 1;
  return count;
}

/** The language whose stop words clearly dominate the text, else "". */
export function guessLanguage(text: string): Language | "" {
  const words = text.toLowerCase().match(LETTER_WORD) ?? [];
  if (words.length < MIN_WORDS) return "";
  const ranked = LANGUAGE_CODES.map((code) => ({ code, score: stopWordCount(words, code) })).sort(
    (a, b) => b.score - a.score,
  );
  const [winner, runnerUp] = ranked as [{ code: Language; score: number }, { score: number }];
  if (winner.score < Math.max(3, Math.ceil(words.length * 0.08))) return "";
  const clearLead = winner.score - runnerUp.score >= 2 || winner.score >= runnerUp.score * 1.35;
  return clearLead ? winner.code : "";
}

/** The whole text, its paragraphs and its longer sentences: a foreign passage shows in one. */
export function languageCheckSpans(text: string): string[] {
  const whole = text.trim();
  const paragraphs = whole.split(/\n\s*\n/).map((paragraph) => paragraph.trim());
  const sentences = whole
    .split(SENTENCE_BREAK)
    .map((sentence) => sentence.trim())
    .filter((sentence) => countWords(sentence) >= MIN_WORDS);
  return [...new Set([whole, ...paragraphs, ...sentences])].filter((span) => span !== "");
}

export function isInLanguage(text: string, language: string): boolean {
  const target = supportedLanguageCode(language) || "en";
  if (countWords(text) < MIN_WORDS) return true;
  return languageCheckSpans(text).every((span) => {
    const guess = guessLanguage(span);
    return guess === "" || guess === target;
  });
}

export function outputLanguageLine(language: string): string {
  const target = supportedLanguageCode(language) || "en";
  const name = UI_LANGUAGES[target].name;
  return `MANDATORY OUTPUT LANGUAGE: ${name}. Every natural-language sentence and every JSON text value must be written only in ${name}. Translate the meaning of source passages written in any other language; never copy foreign-language sentences into the result. Proper names and fixed work titles are the only exceptions.`;
}
