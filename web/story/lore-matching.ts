import {
  newestMessages,
  type ChatMessage,
  type EffectiveLoreEntry,
  type LoreMatch,
} from "../records";
import { lowerCaseIn } from "../shell/i18n";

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

function normalizedKeywords(keywords: string, name: string | null, language: string): string[] {
  const raw = keywords.split(",");
  if (name !== null) raw.push(name);
  const normalized = raw.map((keyword) => normalizeMatchText(keyword, language));
  return [...new Set(normalized)].filter((keyword) => keyword.length >= KEYWORD_MIN_LENGTH);
}

// Locale-aware lower-casing is slow, and every request reads the whole lorebook's keywords;
// they are worked out once per text and language.
const KEPT_KEYWORD_LISTS = 5_000;
const keywordLists = new Map<string, string[]>();

function keywordsOf(entry: EffectiveLoreEntry, language: string, withName: boolean): string[] {
  const name = withName ? entry.name : null;
  // The name's length keeps apart texts that would run together.
  const key = `${language}:${name?.length ?? -1}:${name ?? ""}${entry.keywords}`;
  let keywords = keywordLists.get(key);
  if (!keywords) {
    if (keywordLists.size >= KEPT_KEYWORD_LISTS) keywordLists.clear();
    keywords = normalizedKeywords(entry.keywords, name, language);
    keywordLists.set(key, keywords);
  }
  return keywords;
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
  const hits: Hit[] = [];
  for (const entry of entries) {
    if (!isUsable(entry)) continue;
    const keywords = keywordsOf(entry, language, entry.category === "location");
    const hit = bestHit(text, entry, keywords, (index) => index);
    if (hit) hits.push(hit);
  }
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
  let best: Hit | null = null;
  for (const entry of entries) {
    if (entry.category !== "location" || !isUsable(entry)) continue;
    const hit = bestHit(
      normalized,
      entry,
      keywordsOf(entry, language, true),
      (index, keyword) => index + keyword.length,
    );
    if (!hit) continue;
    const end = hit.index + hit.keyword.length;
    const bestEnd = best ? best.index + best.keyword.length : -1;
    if (end > bestEnd || (end === bestEnd && best && hit.keyword.length > best.keyword.length))
      best = hit;
  }
  return best ? toMatch(best, "Location") : null;
}
