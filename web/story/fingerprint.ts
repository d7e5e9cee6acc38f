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

const FNV_OFFSET = 0x811c9dc5;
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
    next = Math.imul(next ^ text.charCodeAt(index), FNV_PRIME) >>> 0;
  }
  return next;
}

function feedUnit(hash: number, unit: number): number {
  return Math.imul(hash ^ unit, FNV_PRIME) >>> 0;
}

function feedMessage(hash: number, message: FingerprintMessage, first: boolean, strip: boolean) {
  const content = strip && message.role === "ai" ? stripMarkers(message.content) : message.content;
  let next = first ? hash : feedUnit(hash, RECORD_SEPARATOR);
  next = feedUnit(feed(next, message.role), UNIT_SEPARATOR);
  next = feedUnit(feed(next, message.charId ?? ""), UNIT_SEPARATOR);
  return feed(next, content);
}

/** The messages of one range as they were hashed, and the hash after each of them. */
interface HashedRange {
  messages: FingerprintMessage[];
  /** `hashes[i]`: the hash of the range's first i messages. */
  hashes: number[];
}

const hashedRanges = new Map<number, HashedRange>();

function sameMessage(a: FingerprintMessage, b: FingerprintMessage): boolean {
  return a.role === b.role && (a.charId ?? "") === (b.charId ?? "") && a.content === b.content;
}

/** The hash of messages [from, to) with markers stripped from replies. */
function rangeHash(messages: readonly FingerprintMessage[], from: number, to: number): number {
  let range = hashedRanges.get(from);
  if (!range) {
    if (hashedRanges.size >= KEPT_RANGES) hashedRanges.clear();
    range = { messages: [], hashes: [FNV_OFFSET] };
    hashedRanges.set(from, range);
  }
  const length = to - from;
  let known = 0;
  const comparable = Math.min(length, range.messages.length);
  while (
    known < comparable &&
    sameMessage(
      range.messages[known] as FingerprintMessage,
      messages[from + known] as FingerprintMessage,
    )
  ) {
    known++;
  }
  if (known < comparable) {
    range.messages.length = known;
    range.hashes.length = known + 1;
  }
  for (let index = range.messages.length; index < length; index++) {
    const message = messages[from + index] as FingerprintMessage;
    const before = range.hashes[index] as number;
    range.hashes.push(feedMessage(before, message, index === 0, true));
    range.messages.push({ role: message.role, charId: message.charId, content: message.content });
  }
  return range.hashes[length] as number;
}

function rawHash(messages: readonly FingerprintMessage[], count: number): number {
  let hash = FNV_OFFSET;
  for (let index = 0; index < count; index++) {
    hash = feedMessage(hash, messages[index] as FingerprintMessage, index === 0, false);
  }
  return hash;
}

function fingerprint(count: number, hash: number): string {
  return `${count}:${hash.toString(16).padStart(8, "0")}`;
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
