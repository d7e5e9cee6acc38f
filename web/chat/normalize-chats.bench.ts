import { bench, describe } from "vitest";
import { fingerprintMessages, storyHooks } from "../story";
import { type ChatRecordDeps, normalizeChat, type ChatMessage } from "../records";
import { normalizeAiParams } from "../ai";

// Start-up normalises every stored chat; a large installation must still open at once.

const deps: ChatRecordDeps = {
  story: storyHooks("de"),
  normalizeParams: (value) => normalizeAiParams(value),
  matchingPresetId: () => null,
};

function storedMessages(chatIndex: number): ChatMessage[] {
  return Array.from({ length: 500 }, (_, index): ChatMessage => {
    const content = `Nachricht ${index} im Chat ${chatIndex}: *geht zur Tür* „Komm mit“, sagt sie leise.`;
    const timestamp = "14:05 – 16.12.2026";
    if (index % 2 === 0) return { role: "user", content, timestamp, charId: null };
    const variant = { id: `variant_${chatIndex}_${index}`, content, timestamp, charId: "char_1" };
    return {
      role: "ai",
      content,
      timestamp,
      charId: "char_1",
      variants: [variant],
      activeVariantId: variant.id,
    };
  });
}

const stored = Array.from({ length: 200 }, (_, chatIndex) => {
  const messages = storedMessages(chatIndex);
  return JSON.parse(
    JSON.stringify({
      id: `chat_${chatIndex}`,
      title: "Abenteuer",
      charId: "char_1",
      playerId: "default_player",
      messages,
      aiParams: { temperature: 0.8 },
      aiProfileMode: "manual",
      storyline: {
        privacyVersion: 1,
        text: "Mara und der Wirt reden lange über die alte Karte und den Weg zum Turm.",
        language: "de",
        coveredMessageCount: 480,
        sourceFingerprint: fingerprintMessages(messages, 480),
      },
      createdAt: "2026-12-16T13:05:00.000Z",
      updatedAt: "2026-12-16T13:05:00.000Z",
    }),
  ) as unknown;
});

describe("chat records", () => {
  bench("normalise 200 chats × 500 messages", () => {
    for (const chat of stored) normalizeChat(chat, deps);
  });
});
