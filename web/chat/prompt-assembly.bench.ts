import { bench, describe, vi } from "vitest";
import { fingerprintMessages } from "../story";
import type { ChatMessage } from "../records";
import { assembleChatPrompt, type PromptAssembly } from "./prompt-assembly";
import { readPromptFixture } from "./prompt-fixture";
import { createPrivacyMemo } from "./privacy-view";
import type { PromptSources } from "./prompt-sources";

// Every reply assembles its prompt before the request leaves; a long chat with a full lorebook
// must not make the user wait for it. What a user meets is measured: a send, where the chat has
// grown since the last request, and the first request after the page starts, when nothing is
// known yet.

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

function checked(assembly: PromptAssembly) {
  if (!assembly.ok || !assembly.prompt.systemPrompt.includes("BISHERIGE HANDLUNG")) {
    throw new Error("The benchmark's prompt lost its story.");
  }
}

/** A send: the reply to the last line and the player's next line, both new texts. */
function exchange(send: number): ChatMessage[] {
  const tower = (send * 7) % LORE_COUNT;
  return [
    {
      role: "ai",
      charId: "char_mira",
      content: `Mira lehnt sich an die Brüstung. „Beim Turm ${tower} war es ruhig, Runde ${send}.“ Ihr Atem dampft in der Kälte.`,
    },
    {
      role: "user",
      charId: null,
      content: `*zieht den Mantel enger, Schritt ${send}* „Dann gehen wir zum Wachturm ${tower}.“ Hoffentlich merkt sie nicht, wie müde ich bin.`,
    },
  ];
}

// The chat grows by one exchange per send. After 100 sends it starts again from its 5,000
// messages with sends it has not seen, so the figure stays that of a chat of this length.
const SENDS_PER_CYCLE = 100;
let sends = 0;
let grown = sources.chat.messages;

function nextSend(): PromptSources {
  if (sends % SENDS_PER_CYCLE === 0) grown = sources.chat.messages;
  grown = [...grown, ...exchange(sends)];
  sends += 1;
  return { ...sources, chat: { ...sources.chat, messages: grown } };
}

interface Assembler {
  assembleChatPrompt: typeof assembleChatPrompt;
  createPrivacyMemo: typeof createPrivacyMemo;
}

// A first request meets modules as the page loaded them: their kept hashes and keyword lists
// empty, their code not yet run. Each one gets a fresh copy of every module, loaded here, as
// loading is no part of the request. Two more than the samples: the runner calls the function
// once before its warm-up and once before its run to see whether it is asynchronous.
const FIRST_REQUEST_SAMPLES = 12;
const freshAssemblers: Assembler[] = [];
for (let copy = 0; copy < FIRST_REQUEST_SAMPLES + 2; copy += 1) {
  vi.resetModules();
  const [assembly, privacy] = await Promise.all([
    import("./prompt-assembly"),
    import("./privacy-view"),
  ]);
  freshAssemblers.push({
    assembleChatPrompt: assembly.assembleChatPrompt,
    createPrivacyMemo: privacy.createPrivacyMemo,
  });
}

// A benchmark that throws fails the run with its error instead of leaving a line without a figure.
describe("prompt assembly", () => {
  // The page keeps one memo from request to request.
  const pageMemo = createPrivacyMemo();
  bench(
    "a send in a 5,000-message chat with 300 lore entries",
    () => {
      checked(assembleChatPrompt(nextSend(), {}, pageMemo));
    },
    { time: 3000, throws: true },
  );
  bench(
    "the first request after the page starts",
    () => {
      const fresh = freshAssemblers.pop();
      if (!fresh) throw new Error("No fresh copy of the modules is left.");
      checked(fresh.assembleChatPrompt(sources, {}, fresh.createPrivacyMemo()));
    },
    {
      time: 0,
      iterations: FIRST_REQUEST_SAMPLES,
      warmupTime: 0,
      warmupIterations: 0,
      throws: true,
    },
  );
  // The floor: the same request again, everything known. No user meets it, but it shows what
  // the kept hashes and texts save.
  const warmMemo = createPrivacyMemo();
  bench(
    "the same request again, nothing new",
    () => {
      checked(assembleChatPrompt(sources, {}, warmMemo));
    },
    { throws: true },
  );
});
