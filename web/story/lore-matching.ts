import {
  newestMessages,
  type ChatMessage,
  type EffectiveLoreEntry,
  type LoreMatch,
} from "../records";
import { lowerCaseIn, normalizedLowerCaseEach } from "../shell/i18n";

// Finding lore entries whose keywords the newest messages name. Matching looks at whole words
// only and prefers the entry named last, so the freshest topic wins the few places.

const KEYWORD_MIN_LENGTH = 3;
const MATCHED_MESSAGES = 4;
const MAX_MATCHES = 4;
export const LORE_BLOCK_MAX_CHARS = 6_000;
const WORD_UNIT = /[\p{L}\p{N}_-]/u;

export function normalizeMatchText(text: string, language: string): string {
  return lowerCaseIn(text.normalize("NFKC"), language).trim();
}

function isWordUnit(char: string | undefined): boolean {
  return char !== undefined && char !== "" && WORD_UNIT.test(char);
}

/** The start of the last occurrence of `needle` that stands as a whole word, or -1. */
export function lastWholeWordIndex(text: string, needle: string): number {
  if (needle === "") return -1;
  let from = text.length;
  while (from >= 0) {
    const index = text.lastIndexOf(needle, from);
    if (index < 0) return -1;
    if (!isWordUnit(text[index - 1]) && !isWordUnit(text[index + needle.length])) return index;
    from = index - 1;
  }
  return -1;
}

function rawKeywords(entry: EffectiveLoreEntry, withName: boolean): string[] {
  const raw = entry.keywords.split(",");
  if (withName) raw.push(entry.name);
  return raw;
}

// Locale-aware lower-casing is slow, and every request reads the whole lorebook's keywords;
// they are worked out once per text and language, and those of a request's new entries in one
// pass.
const KEPT_KEYWORD_LISTS = 5_000;
const keywordLists = new Map<string, string[]>();

function keywordKey(entry: EffectiveLoreEntry, language: string, withName: boolean): string {
  const name = withName ? entry.name : null;
  // The name's length keeps apart texts that would run together.
  return `${language}:${name?.length ?? -1}:${name ?? ""}${entry.keywords}`;
}

interface KeywordList {
  key: string;
  /** The keywords as written, the name among them where it counts. */
  raw: string[];
  keywords: string[] | undefined;
}

/** The keywords of each entry, its name among them where `withName` says so. */
function keywordsOfEach(
  entries: readonly EffectiveLoreEntry[],
  language: string,
  withName: (entry: EffectiveLoreEntry) => boolean,
): string[][] {
  const lists: KeywordList[] = entries.map((entry) => {
    const named = withName(entry);
    const key = keywordKey(entry, language, named);
    const keywords = keywordLists.get(key);
    return { key, raw: keywords ? [] : rawKeywords(entry, named), keywords };
  });
  const missing = lists.filter((list) => list.keywords === undefined);
  const lowered = normalizedLowerCaseEach(
    missing.flatMap((list) => list.raw),
    language,
  );
  let at = 0;
  for (const list of missing) {
    const normalized = lowered.slice(at, (at += list.raw.length)).map((keyword) => keyword.trim());
    list.keywords = [...new Set(normalized)].filter(
      (keyword) => keyword.length >= KEYWORD_MIN_LENGTH,
    );
    if (keywordLists.size >= KEPT_KEYWORD_LISTS) keywordLists.clear();
    keywordLists.set(list.key, list.keywords);
  }
  return lists.map((list) => list.keywords ?? []);
}

function isUsable(entry: EffectiveLoreEntry): boolean {
  return entry.enabled && entry.content.trim() !== "";
}

interface Hit {
  entry: EffectiveLoreEntry;
  keyword: string;
  index: number;
}

function bestHit(
  text: string,
  entry: EffectiveLoreEntry,
  keywords: readonly string[],
  score: (index: number, keyword: string) => number,
): Hit | null {
  let best: Hit | null = null;
  let bestScore = -1;
  for (const keyword of keywords) {
    const index = lastWholeWordIndex(text, keyword);
    if (index < 0) continue;
    const value = score(index, keyword);
    if (
      value > bestScore ||
      (value === bestScore && best && keyword.length > best.keyword.length)
    ) {
      best = { entry, keyword, index };
      bestScore = value;
    }
  }
  return best;
}

function toMatch(hit: Hit, fallbackName: string): LoreMatch {
  return {
    entryId: hit.entry.id,
    entryName: hit.entry.name.trim() || fallbackName,
    keyword: hit.keyword,
    content: hit.entry.content.trim(),
    category: hit.entry.category,
  };
}

export function matchLoreEntries(
  messages: readonly ChatMessage[],
  entries: readonly EffectiveLoreEntry[],
  language: string,
): LoreMatch[] {
  const joined = newestMessages(messages, MATCHED_MESSAGES, (message) => message.role !== "system")
    .map((message) => message.content)
    .join(" ");
  const text = lowerCaseIn(joined.normalize("NFKC"), language);
  if (text.trim() === "") return [];
  const usable = entries.filter(isUsable);
  const keywordLists = keywordsOfEach(usable, language, (entry) => entry.category === "location");
  const hits: Hit[] = [];
  usable.forEach((entry, index) => {
    const hit = bestHit(text, entry, keywordLists[index] ?? [], (at) => at);
    if (hit) hits.push(hit);
  });
  return hits
    .sort((a, b) => b.index - a.index || b.keyword.length - a.keyword.length)
    .slice(0, MAX_MATCHES)
    .map((hit) => toMatch(hit, "Lore"));
}

/** The matched entries as reference lines, never longer than 6,000 characters in all. */
export function loreContextBlock(matches: readonly LoreMatch[]): string {
  const lines: string[] = [];
  let used = 0;
  for (const match of matches) {
    const prefix = `- ${match.entryName}: `;
    const room = LORE_BLOCK_MAX_CHARS - used - prefix.length;
    if (room <= 0) break;
    const line = prefix + match.content.slice(0, room);
    lines.push(line);
    used += line.length + 1;
  }
  return lines.join("\n");
}

/** The place the text names last; a text naming none gives null. */
export function findLocationMention(
  text: string,
  entries: readonly EffectiveLoreEntry[],
  language: string,
): LoreMatch | null {
  const normalized = normalizeMatchText(text, language);
  if (normalized === "") return null;
  const places = entries.filter((entry) => entry.category === "location" && isUsable(entry));
  const keywordLists = keywordsOfEach(places, language, () => true);
  let best: Hit | null = null;
  for (const [index, entry] of places.entries()) {
    const hit = bestHit(
      normalized,
      entry,
      keywordLists[index] ?? [],
      (at, keyword) => at + keyword.length,
    );
    if (!hit) continue;
    const end = hit.index + hit.keyword.length;
    const bestEnd = best ? best.index + best.keyword.length : -1;
    if (end > bestEnd || (end === bestEnd && best && hit.keyword.length > best.keyword.length))
      best = hit;
  }
  return best ? toMatch(best, "Location") : null;
}
