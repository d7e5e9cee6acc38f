import { localeTag } from "../../shell/i18n";

// Words as the proofreading check counts them: runs of letters and digits, where one apostrophe
// or one hyphen between two runs keeps them one word (don't, well-known).

const WORD = /[\p{L}\p{N}]+(?:['’‐‑-][\p{L}\p{N}]+)*/gu;

export function wordTokens(text: string, language: string): string[] {
  return text.normalize("NFKC").toLocaleLowerCase(localeTag(language)).match(WORD) ?? [];
}

/** The share of the source's words found in the result, each result word matched once. */
export function sourceWordOverlap(source: string, result: string, language: string): number {
  const sourceWords = wordTokens(source, language);
  if (sourceWords.length === 0) return 1;
  const available = new Map<string, number>();
  for (const word of wordTokens(result, language)) {
    available.set(word, (available.get(word) ?? 0) + 1);
  }
  let matched = 0;
  for (const word of sourceWords) {
    const left = available.get(word) ?? 0;
    if (left > 0) {
      available.set(word, left - 1);
      matched++;
    }
  }
  return matched / sourceWords.length;
}
