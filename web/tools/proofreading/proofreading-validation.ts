import { invalid, VALID, type CheckResult } from "../writing/check-result";
import { sourceWordOverlap, wordTokens } from "../writing/word-tokens";

// Is a proofreading answer the corrected source, or something else (a report, a summary, a
// fragment, the prompt's wrapper)? The first rule that applies decides.

const OUTPUT_MARKER = /<\/?zanto_(?:source|corrected)>/i;

const COMMENTARY_OPENINGS = [
  "the text has been",
  "the corrected text",
  "corrected text",
  "here's the corrected",
  "here is the corrected",
  "i have",
  "i corrected",
  "der text wurde",
  "hier ist der korrigierte",
  "hier ist die korrigierte",
  "j'ai corrigé",
  "voici le texte corrigé",
  "el texto ha sido",
  "aquí está el texto corregido",
  "il testo è stato",
  "ecco il testo corretto",
  "tekst został",
  "oto poprawiony tekst",
  "de tekst is",
  "hier is de gecorrigeerde tekst",
];

const WORD_CHARACTER = /[\p{L}\p{N}_]/u;

function opensWithCommentary(text: string): boolean {
  const lower = text.toLowerCase();
  return COMMENTARY_OPENINGS.some((phrase) => {
    if (!lower.startsWith(phrase)) return false;
    const next = lower.slice(phrase.length, phrase.length + 2);
    return next === "" || !WORD_CHARACTER.test(Array.from(next)[0] ?? "");
  });
}

const MIN_OVERLAP_WORDS = 8;

export function validateProofreading(
  source: string,
  result: string,
  language: string,
): CheckResult {
  const s = source.trim();
  const r = result.trim();
  if (r === "") return invalid("empty response");
  if (OUTPUT_MARKER.test(r)) return invalid("unremoved output marker");
  const length = Math.max(1, s.length);
  const ratio = r.length / length;
  if (length >= 120 && (ratio < 0.7 || ratio > 1.35)) {
    return invalid(`implausible length ratio ${ratio.toFixed(2)}`);
  }
  if (length >= 40 && length < 120 && (ratio < 0.5 || ratio > 1.8)) {
    return invalid(`implausible short-text length ratio ${ratio.toFixed(2)}`);
  }
  if (wordTokens(s, language).length >= MIN_OVERLAP_WORDS) {
    const overlap = sourceWordOverlap(s, r, language);
    if (overlap < 0.58) return invalid(`insufficient source-word overlap ${overlap.toFixed(2)}`);
  }
  if (opensWithCommentary(r) && !opensWithCommentary(s)) {
    return invalid("assistant commentary instead of corrected text");
  }
  return VALID;
}
