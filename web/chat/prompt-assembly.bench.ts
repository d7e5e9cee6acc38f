import { bench, describe } from "vitest";
import { fingerprintMessages } from "../story";
import type { ChatMessage } from "../records";
import { assembleChatPrompt } from "./prompt-assembly";
import { readPromptFixture } from "./prompt-fixture";
import { createPrivacyMemo, type PrivacyMemo } from "./privacy-view";

// Every reply assembles its prompt before the request leaves; a long chat with a full lorebook
// must not make the user wait for it.

const MESSAGE_COUNT = 5_000;
const LORE_COUNT = 300;

function message(index: number): ChatMessage {
  if (index % 2 === 0) {
    return {
      role: "user",
      charId: null,
      content: `*geht zum Fenster ${index}* „Siehst du den Turm ${index % 300}?“ Ich frage mich, ob sie mir die Sache mit dem Schlüssel ${index} glaubt.`,
    };
  }
  return {
    role: "ai",
    charId: "char_mira",
    content: `Mira folgt deinem Blick zum Turm ${index % 300} und schüttelt langsam den Kopf. „Nicht heute Nacht.“ Draußen zieht Nebel über den Hof ${index}.`,
  };
}

const messages = Array.from({ length: MESSAGE_COUNT }, (_, index) => message(index));
const covered = MESSAGE_COUNT - 200;

const lorebook = Array.from({ length: LORE_COUNT }, (_, index) => ({
  id: `lore_${index}`,
  name: `Turm ${index}`,
  keywords: `Turm ${index}, Wachturm ${index}, Feuerturm ${index}`,
  content: `Der Turm ${index} steht am Rand der Stadt und wird nachts von zwei Wachen gehalten.`,
  category: index % 10 === 0 ? "location" : "general",
  parentLocationId: index % 10 === 0 && index > 0 ? `lore_${index - 10}` : null,
}));

const { sources } = readPromptFixture({
  language: "de",
  inputMode: "strict",
  characters: [{ id: "char_mira", name: "Mira", prompt: "Eine Wächterin.", voice: "mira.wav" }],
  players: [
    { id: "player_tom", name: "Tom", prompt: "Ein Dieb." },
    { id: "player_mara", name: "Mara", prompt: "Eine Jägerin." },
  ],
  activeCharacterId: "char_mira",
  activePlayerId: "player_tom",
  lorebook,
  chat: {
    id: "chat_long",
    charId: "char_mira",
    playerId: "player_tom",
    activeLocationLoreId: "lore_290",
    storyline: {
      privacyVersion: 1,
      language: "de",
      text: "Tom und Mira bewachen seit Wochen die Türme der Stadt und suchen den verlorenen Schlüssel.",
      coveredMessageCount: covered,
      sourceFingerprint: fingerprintMessages(messages, covered),
    },
    messages,
  },
});

function assemble(memo: PrivacyMemo) {
  const assembly = assembleChatPrompt(sources, {}, memo);
  if (!assembly.ok || !assembly.prompt.systemPrompt.includes("BISHERIGE HANDLUNG")) {
    throw new Error("The benchmark's prompt lost its story.");
  }
}

describe("prompt assembly", () => {
  // The page keeps one memo: each request meets the chat's earlier turns again.
  const pageMemo = createPrivacyMemo();
  bench(
    "assemble a 5,000-message chat with 300 lore entries",
    () => {
      assemble(pageMemo);
    },
    { time: 3000 },
  );
  // The first request after the page starts knows none of them yet. (The message hashes and
  // the lore keywords, which their modules keep, are known from the earlier rounds here.)
  bench("the same, first request of the page", () => {
    assemble(createPrivacyMemo());
  });
});
