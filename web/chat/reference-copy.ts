// Did a rewritten text copy whole passages out of its reference texts instead of the source?
// Compared by five-word shingles that the result has and the source lacks.

const MIN_SHINGLES = 8;
const MIN_PASSAGE_CHARS = 80;
const PROTECTED_DIALOGUE_TOKEN = /\[\[ZANTO_PROTECTED_DIALOGUE_\d+\]\]/g;

export function wordShingles(text: string, locale: string, size = 5): Set<string> {
  const words = text
    .normalize("NFKC")
    .toLocaleLowerCase(locale)
    .replace(PROTECTED_DIALOGUE_TOKEN, " ")
    .replace(/[^\p{L}\p{N}]+/gu, " ")
    .split(" ")
    .filter((word) => word !== "");
  const shingles = new Set<string>();
  for (let start = 0; start + size <= words.length; start++) {
    shingles.add(words.slice(start, start + size).join(" "));
  }
  return shingles;
}

function sharedCount(a: ReadonlySet<string>, b: ReadonlySet<string>): number {
  let count = 0;
  for (const shingle of a) if (b.has(shingle)) count++;
  return count;
}

function passageCopied(fresh: ReadonlySet<string>, passage: ReadonlySet<string>): boolean {
  if (passage.size < MIN_SHINGLES) return false;
  const shared = sharedCount(fresh, passage);
  if (shared < MIN_SHINGLES) return false;
  return (
    shared >= fresh.size * 0.68 ||
    (shared >= passage.size * 0.82 && shared >= fresh.size * 0.45 && shared >= 12)
  );
}

export function copiesReferenceContext(
  source: string,
  result: string,
  referencePassages: readonly string[],
  locale: string,
): boolean {
  const resultShingles = wordShingles(result, locale);
  const sourceShingles = wordShingles(source, locale);
  const fresh = new Set([...resultShingles].filter((shingle) => !sourceShingles.has(shingle)));
  if (resultShingles.size < MIN_SHINGLES || fresh.size < MIN_SHINGLES) return false;
  const passages = referencePassages
    .map((passage) => passage.trim())
    .filter((passage) => passage.length >= MIN_PASSAGE_CHARS);
  if (passages.some((passage) => passageCopied(fresh, wordShingles(passage, locale)))) return true;
  if (passages.length === 0) return false;
  const shared = sharedCount(fresh, wordShingles(passages.join("\n"), locale));
  return shared >= 12 && shared >= fresh.size * 0.72;
}
