import type { ChatMessage } from "../../records";
import { fingerprintMessages } from "../../story";

// The large installation the benchmarks measure: 200 chats of 500 messages each, every second
// message a reply with one variant, each chat with its story so far.

function messagesOf(chatIndex: number, count: number): ChatMessage[] {
  return Array.from({ length: count }, (_, index): ChatMessage => {
    const content = `Nachricht ${index} im Chat ${chatIndex}: *geht zur Tür* „Komm mit“, sagt sie leise.`;
    const timestamp = "14:05 – 16.12.2026";
    if (index % 2 === 0) return { role: "user", content, timestamp, charId: null };
    const variant = {
      id: `variant_${chatIndex}_${index}`,
      content,
      timestamp,
      charId: "default_char",
    };
    return {
      role: "ai",
      content,
      timestamp,
      charId: "default_char",
      variants: [variant],
      activeVariantId: variant.id,
    };
  });
}

/** `chats` chats of `messages` messages, titled "Abenteuer", as a store holds them. */
export function largeHistory(chats = 200, messages = 500): Record<string, unknown>[] {
  return Array.from({ length: chats }, (_, chatIndex) => {
    const history = messagesOf(chatIndex, messages);
    const covered = Math.max(0, messages - 20);
    return {
      id: `chat_${chatIndex}`,
      title: "Abenteuer",
      charId: "default_char",
      playerId: "default_player",
      messages: history,
      aiParams: { temperature: 0.8 },
      aiProfileMode: "manual",
      storyline: {
        privacyVersion: 1,
        text: "Mara und der Wirt reden lange über die alte Karte und den Weg zum Turm.",
        language: "de",
        coveredMessageCount: covered,
        sourceFingerprint: fingerprintMessages(history, covered),
      },
      createdAt: "2026-12-16T13:05:00.000Z",
      updatedAt: "2026-12-16T13:05:00.000Z",
    };
  });
}
