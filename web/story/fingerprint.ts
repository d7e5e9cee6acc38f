import { stripMarkers, type ChatMessage } from "../records";

// The fingerprint of the first n messages of a chat tells whether the messages a story text
// was built from are still the same: n, a colon and a 32-bit FNV-1a hash of roles, speakers and
// texts. Markers are stripped from replies first, so a stray tag cleaned later does not count
// as a change.
//
// Every request checks the story against the whole chat, and its segments against their ranges.
// Between two requests a chat only grows by a few messages, so the running hash of each range
// hashed before is kept with the messages it read; a range is hashed only past the first
// message that differs.

/** Hashes run as signed 32-bit integers, which need no boxing even in code not yet optimised. */
const FNV_OFFSET = 0x811c9dc5 | 0;
const FNV_PRIME = 16777619;
const RECORD_SEPARATOR = 0x1e;
const UNIT_SEPARATOR = 0x1f;
/** More ranges than a story has segments; past it the kept hashes start afresh. */
const KEPT_RANGES = 600;

type FingerprintMessage = Pick<ChatMessage, "role" | "charId" | "content">;

/** Feeds the text's UTF-16 units into the running hash; long chats are hashed without a copy. */
function feed(hash: number, text: string): number {
  let next = hash;
  for (let index = 0; index < text.length; index++) {
    next = Math.imul(next ^ text.charCodeAt(index), FNV_PRIME);
  }
  return next;
}

/**
 * The messages of one range as they were hashed (their roles, speakers and texts side by side,
 * so a long chat costs no object per message), and the hash after each of them.
 */
interface HashedRange {
  roles: string[];
  charIds: string[];
  contents: string[];
  /** `hashes[i]`: the hash of the range's first i messages. */
  hashes: number[];
}

/** The last range hashed from each start, whatever list it was read from. */
const hashedRanges = new Map<number, HashedRange>();
/**
 * The ranges hashed from each list, by their start. A load checks every chat's story more than
 * once, chat after chat; kept only by start, each chat would find the previous chat's range and
 * be hashed again in full.
 */
const rangesByList = new WeakMap<readonly FingerprintMessage[], Map<number, HashedRange>>();

/** How many of the range's first messages are still messages[from + i]. */
function knownMessages(
  range: HashedRange,
  messages: readonly FingerprintMessage[],
  from: number,
  length: number,
): number {
  const comparable = Math.min(length, range.contents.length);
  for (let known = 0; known < comparable; known++) {
    const message = messages[from + known] as FingerprintMessage;
    if (
      range.contents[known] !== message.content ||
      range.roles[known] !== message.role ||
      range.charIds[known] !== (message.charId ?? "")
    ) {
      return known;
    }
  }
  return comparable;
}

function emptyRange(): HashedRange {
  return { roles: [], charIds: [], contents: [], hashes: [FNV_OFFSET] };
}

/**
 * An empty range made room for `length` messages at once. A load hashes every chat's story
 * range from its first message: grown one message at a time, its lists would be copied over and
 * over.
 */
function allocate(range: HashedRange, length: number): void {
  range.roles = new Array<string>(length);
  range.charIds = new Array<string>(length);
  range.contents = new Array<string>(length);
  range.hashes = new Array<number>(length + 1);
  range.hashes[0] = FNV_OFFSET;
}

/** A copy of the range's first `count` messages. */
function truncated(range: HashedRange, count: number): HashedRange {
  return {
    roles: range.roles.slice(0, count),
    charIds: range.charIds.slice(0, count),
    contents: range.contents.slice(0, count),
    hashes: range.hashes.slice(0, count + 1),
  };
}

/** The list's range from `from`; a list seen first starts from what the last range shares. */
function keptRange(
  messages: readonly FingerprintMessage[],
  from: number,
  length: number,
): HashedRange {
  let ranges = rangesByList.get(messages);
  if (!ranges || ranges.size >= KEPT_RANGES) {
    ranges = new Map();
    rangesByList.set(messages, ranges);
  }
  let range = ranges.get(from);
  if (!range) {
    const last = hashedRanges.get(from);
    const known = last ? knownMessages(last, messages, from, length) : 0;
    range = last ? truncated(last, known) : emptyRange();
    ranges.set(from, range);
  }
  if (hashedRanges.size >= KEPT_RANGES) hashedRanges.clear();
  hashedRanges.set(from, range);
  return range;
}

/** The hash of messages [from, to) with markers stripped from replies. */
function rangeHash(messages: readonly FingerprintMessage[], from: number, to: number): number {
  const length = to - from;
  const range = keptRange(messages, from, length);
  const known = knownMessages(range, messages, from, length);
  if (known < Math.min(length, range.contents.length)) {
    range.roles.length = known;
    range.charIds.length = known;
    range.contents.length = known;
    range.hashes.length = known + 1;
  }
  const hashed = range.contents.length;
  if (hashed === 0 && length > 0) allocate(range, length);
  const before = range.hashes[hashed] as number;
  hashMessages(messages, from, { start: hashed, end: length, hash: before, strip: true }, range);
  return range.hashes[length] as number;
}

/** Which messages of a list to hash, from what running hash, and whether replies lose markers. */
interface HashRun {
  start: number;
  end: number;
  hash: number;
  strip: boolean;
}

/**
 * The hash of messages[from + run.start] to messages[from + run.end - 1] fed on from `run.hash`;
 * `range`, when given, keeps each message and the hash after it. A first request hashes
 * thousands of messages before any of this is optimised, so one loop reads them all and keeps
 * its hash in a local, and only the text, which the engine optimises first, is fed by a call.
 */
function hashMessages(
  messages: readonly FingerprintMessage[],
  from: number,
  run: HashRun,
  range: HashedRange | null,
): number {
  const { end, strip } = run;
  let hash = run.hash;
  for (let index = run.start; index < end; index++) {
    const message = messages[from + index] as FingerprintMessage;
    const { role, content } = message;
    const charId = message.charId ?? "";
    if (index !== 0) hash = Math.imul(hash ^ RECORD_SEPARATOR, FNV_PRIME);
    hash = Math.imul(feed(hash, role) ^ UNIT_SEPARATOR, FNV_PRIME);
    hash = Math.imul(feed(hash, charId) ^ UNIT_SEPARATOR, FNV_PRIME);
    hash = feed(hash, strip && role === "ai" ? stripMarkers(content) : content);
    if (range) {
      range.hashes[index + 1] = hash;
      range.roles[index] = role;
      range.charIds[index] = charId;
      range.contents[index] = content;
    }
  }
  return hash;
}

function rawHash(messages: readonly FingerprintMessage[], count: number): number {
  return hashMessages(messages, 0, { start: 0, end: count, hash: FNV_OFFSET, strip: false }, null);
}

function fingerprint(count: number, hash: number): string {
  return `${count}:${(hash >>> 0).toString(16).padStart(8, "0")}`;
}

export function fingerprintMessages(
  messages: readonly FingerprintMessage[],
  count: number,
  stripAiMarkers = true,
): string {
  const n = Math.min(messages.length, Math.max(0, Math.round(count) || 0));
  return fingerprint(n, stripAiMarkers ? rangeHash(messages, 0, n) : rawHash(messages, n));
}

/** The fingerprint of messages [start, end), both clamped to the list. */
export function rangeFingerprint(
  messages: readonly FingerprintMessage[],
  start: number,
  end: number,
): string {
  const from = Math.min(messages.length, Math.max(0, Math.trunc(start) || 0));
  const to = Math.min(messages.length, Math.max(from, Math.trunc(end) || 0));
  return fingerprint(to - from, rangeHash(messages, from, to));
}
