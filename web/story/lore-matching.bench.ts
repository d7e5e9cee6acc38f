import { bench, describe } from "vitest";
import type { ChatMessage, LoreEntry } from "../records";
import { matchLoreEntries } from "./lore-matching";
import { normalizeLoreEntry } from "./lore-records";

// Lore is matched for every request and on every change of the open chat's messages.

const lorebook = Array.from(
  { length: 300 },
  (_, index) =>
    normalizeLoreEntry({
      id: `lore_${index}`,
      name: `Ort Nummer ${index}`,
      keywords: `stichwort${index}, begriff ${index}, sache-${index}`,
      content: `Wissen über Eintrag ${index}.`,
      category: index % 3 === 0 ? "location" : "general",
    }) as LoreEntry,
);

const messages = Array.from({ length: 20 }, (_, index): ChatMessage => ({
  role: index % 2 ? "ai" : "user",
  content:
    `Wir sprechen über stichwort${index * 7} und begriff ${index * 11} am Ort Nummer ${index}. `.repeat(
      8,
    ),
  charId: null,
}));

describe("lore", () => {
  bench("match 300 entries over the last 20 messages", () => {
    matchLoreEntries(messages, lorebook, "de");
  });
});
