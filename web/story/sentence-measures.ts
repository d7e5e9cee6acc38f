import { countWords } from "../records";
import { localeTag } from "../shell/i18n";

// Sentence measures that tidy and judge story texts: local models like to repeat themselves,
// word for word or nearly so.

const NEAR_REPEAT_OVERLAP = 0.82;
const MIN_TERMS = 5;
const MIN_WORDS_FOR_REPETITION = 6;

export function normaliseForComparison(text: string, language: string): string {
  return text
    .normalize("NFKC")
    .toLocaleLowerCase(localeTag(language))
    .replace(/[^\p{L}\p{N}]+/gu, " ")
    .replace(/\s+/g, " ")
    .trim();
}

export function splitSentences(text: string): string[] {
  return text
    .split(/(?<=[.!?])\s+|\n+/)
    .map((sentence) => sentence.trim())
    .filter((sentence) => sentence !== "");
}

function termSet(comparisonForm: string): Set<string> {
  return new Set(comparisonForm.split(" ").filter((term) => term !== ""));
}

function overlap(a: ReadonlySet<string>, b: ReadonlySet<string>): number {
  let shared = 0;
  for (const term of a) if (b.has(term)) shared++;
  const distinct = a.size + b.size - shared;
  return distinct === 0 ? 0 : shared / distinct;
}

function repeatsAny(terms: ReadonlySet<string>, earlier: readonly ReadonlySet<string>[]): boolean {
  return earlier.some((other) => overlap(terms, other) >= NEAR_REPEAT_OVERLAP);
}

/** Drops repeated and nearly repeated sentences; the first occurrence always stays. */
export function dedupeSentences(text: string, language: string): string {
  const seen = new Set<string>();
  const termSets: Set<string>[] = [];
  const paragraphs = text.split(/\n{2,}/).map((paragraph) => {
    const kept = splitSentences(paragraph).filter((sentence) => {
      const form = normaliseForComparison(sentence, language);
      if (form === "" || seen.has(form)) return false;
      const terms = termSet(form);
      const measured = terms.size >= MIN_TERMS;
      if (measured && repeatsAny(terms, termSets)) return false;
      seen.add(form);
      if (measured) termSets.push(terms);
      return true;
    });
    return kept.join(" ").trim();
  });
  return paragraphs
    .filter((paragraph) => paragraph !== "")
    .join("\n\n")
    .trim();
}

/** The share of words in sentences that nearly repeat an earlier sentence, from 0 to 1. */
export function repetitionRatio(text: string, language: string): number {
  const sentences = splitSentences(text)
    .map((sentence) => ({
      words: countWords(sentence),
      terms: termSet(normaliseForComparison(sentence, language)),
    }))
    .filter(
      (sentence) => sentence.words >= MIN_WORDS_FOR_REPETITION && sentence.terms.size >= MIN_TERMS,
    );
  const total = Math.max(
    1,
    sentences.reduce((sum, sentence) => sum + sentence.words, 0),
  );
  let repeated = 0;
  sentences.forEach((sentence, index) => {
    const earlier = sentences.slice(0, index).map((other) => other.terms);
    if (repeatsAny(sentence.terms, earlier)) repeated += sentence.words;
  });
  return repeated / total;
}

/** Word count where repeated words count double against the text. */
export function nonRepeatedWordCount(text: string, language: string): number {
  const words = countWords(text);
  return Math.max(0, words - repetitionRatio(text, language) * words * 2);
}
