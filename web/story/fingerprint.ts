import { stripMarkers, type ChatMessage } from "../chat";

// The fingerprint of the first n messages of a chat tells whether the messages a story text
// was built from are still the same: n, a colon and a 32-bit FNV-1a hash of roles, speakers and
// texts. Markers are stripped from replies first, so a stray tag cleaned later does not count
// as a change.

const FNV_OFFSET = 0x811c9dc5;
const FNV_PRIME = 16777619;

type FingerprintMessage = Pick<ChatMessage, "role" | "charId" | "content">;

const RECORD_SEPARATOR = 0x1e;
const UNIT_SEPARATOR = 0x1f;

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

export function fingerprintMessages(
  messages: readonly FingerprintMessage[],
  count: number,
  stripAiMarkers = true,
): string {
  const n = Math.min(messages.length, Math.max(0, Math.round(count) || 0));
  let hash = FNV_OFFSET;
  for (let index = 0; index < n; index++) {
    const message = messages[index] as FingerprintMessage;
    const content =
      stripAiMarkers && message.role === "ai" ? stripMarkers(message.content) : message.content;
    if (index > 0) hash = feedUnit(hash, RECORD_SEPARATOR);
    hash = feedUnit(feed(hash, message.role), UNIT_SEPARATOR);
    hash = feedUnit(feed(hash, message.charId ?? ""), UNIT_SEPARATOR);
    hash = feed(hash, content);
  }
  return `${n}:${hash.toString(16).padStart(8, "0")}`;
}

/** The fingerprint of messages [start, end), both clamped to the list. */
export function rangeFingerprint(
  messages: readonly FingerprintMessage[],
  start: number,
  end: number,
): string {
  const from = Math.min(messages.length, Math.max(0, start));
  const to = Math.min(messages.length, Math.max(from, end));
  return fingerprintMessages(messages.slice(from, to), to - from);
}
