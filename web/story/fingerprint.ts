import { stripMarkers, type ChatMessage } from "../chat";

// The fingerprint of the first n messages of a chat tells whether the messages a story text
// was built from are still the same: n, a colon and a 32-bit FNV-1a hash of roles, speakers and
// texts. Markers are stripped from replies first, so a stray tag cleaned later does not count
// as a change.

const FNV_OFFSET = 0x811c9dc5;
const FNV_PRIME = 16777619;

type FingerprintMessage = Pick<ChatMessage, "role" | "charId" | "content">;

function fnv1a(text: string): number {
  let hash = FNV_OFFSET;
  for (let index = 0; index < text.length; index++) {
    hash = Math.imul(hash ^ text.charCodeAt(index), FNV_PRIME) >>> 0;
  }
  return hash;
}

export function fingerprintMessages(
  messages: readonly FingerprintMessage[],
  count: number,
  stripAiMarkers = true,
): string {
  const n = Math.min(messages.length, Math.max(0, Math.round(count) || 0));
  const serialised = messages
    .slice(0, n)
    .map((message) => {
      const content =
        stripAiMarkers && message.role === "ai" ? stripMarkers(message.content) : message.content;
      return `${message.role}\u001f${message.charId ?? ""}\u001f${content}`;
    })
    .join("\u001e");
  return `${n}:${fnv1a(serialised).toString(16).padStart(8, "0")}`;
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
