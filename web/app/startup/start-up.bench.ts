import { bench, describe } from "vitest";
import type { ChatMessage } from "../../records";
import { fingerprintMessages } from "../../story";
import { createPendingKeys, createPersistence } from "../persistence";
import { collectState, createAppState, createStateEncoder, normalizeAllState } from "../state";
import { loadStoredState } from "./load-stored-state";
import { installFakeStore } from "./page-fixture";
import { emptyUiResumeState } from "../../shell/resume";

// A large installation must open at once and save without freezing the page: 200 chats of 500
// messages each, loaded and normalised as at start-up, and collected and encoded for a save of
// what changed, with the command's JSON text for the window's channel. The save in the window,
// the channel and the database included, is measured by bench/save-in-window.mjs.

function storedMessages(chatIndex: number): ChatMessage[] {
  return Array.from({ length: 500 }, (_, index): ChatMessage => {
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

function storedChats(): string {
  return JSON.stringify(
    Array.from({ length: 200 }, (_, chatIndex) => {
      const messages = storedMessages(chatIndex);
      return {
        id: `chat_${chatIndex}`,
        title: "Abenteuer",
        charId: "default_char",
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
      };
    }),
  );
}

const chatsText = storedChats();
const hooks = {
  createChat: () => undefined,
  parseUiResumeState: () => null,
  setFullscreen: () => Promise.resolve(),
};

function newState() {
  const state = createAppState({ initialStatusLine: "" });
  const persistence = createPersistence({
    state,
    showMessage: () => Promise.resolve(),
    buildUiResumeState: () => emptyUiResumeState("de"),
    runInIdleTime: () => undefined,
  });
  return { state, persistence };
}

installFakeStore({ holma_rp_chats_v2: chatsText });

async function loadedState() {
  const { state, persistence } = newState();
  await loadStoredState(state, persistence, hooks);
  normalizeAllState(state);
  persistence.dispose();
  return state;
}

const saved = await loadedState();
if (saved.chats.chats.value.length !== 200) throw new Error("the fixture did not load");

describe("start-up", () => {
  bench("load and normalise 200 chats × 500 messages", async () => {
    await loadedState();
  });
});

/** The open chat with one more message: what a save after typing a reply writes. */
function withOneChange(): void {
  const chats = saved.chats.chats.value;
  const [first, ...rest] = chats;
  if (!first) return;
  const message = { role: "user" as const, content: "Noch eine Zeile.", charId: null };
  saved.chats.chats.value = [{ ...first, messages: [...first.messages, message] }, ...rest];
}

describe("preparing the save of 200 chats × 500 messages", () => {
  const snapshot = () => collectState(saved, emptyUiResumeState("de"));

  bench("reference: JSON.stringify of the chats alone", () => {
    JSON.stringify(saved.chats.chats.value);
  });

  // The chats as this version stores them, held by the native side under the ids it answered.
  const storedText = JSON.stringify(saved.chats.chats.value);
  const storedIds = saved.chats.chats.value.map((_, index) => `stored.1.${index}`);
  const checkedEncoder = () => {
    const encoder = createStateEncoder();
    encoder.adoptStoredChats(saved.chats.chats.value, storedText, storedIds);
    let checked = 0;
    while (encoder.checkStoredChat()) checked += 1;
    if (checked !== storedIds.length) throw new Error(`only ${checked} stored chats taken`);
    return encoder;
  };
  const storedForms = new Map<string, string | string[]>(
    checkedEncoder()
      .encode(snapshot())
      .map((entry) => [entry.key, "value" in entry ? entry.value : entry.pieces.map((p) => p.id)]),
  );

  bench("idle time after the load: the loaded chats checked against the stored text", () => {
    checkedEncoder();
  });

  const loadedEncoder = checkedEncoder();
  bench("first save after the load: the command's JSON text of what differs from it", () => {
    const pending = createPendingKeys();
    pending.adopt(storedForms);
    JSON.stringify(pending.prepare(loadedEncoder.encode(snapshot()))?.request ?? null);
  });

  bench("first save without the load's texts: every chat encoded and sent", () => {
    const entries = createStateEncoder().encode(snapshot());
    JSON.stringify(createPendingKeys().prepare(entries)?.request);
  });

  const encoder = createStateEncoder();
  const pending = createPendingKeys();
  pending.prepare(encoder.encode(snapshot()))?.stored();
  bench("after one chat changed: its text and the command's JSON text of what changed", () => {
    withOneChange();
    const write = pending.prepare(encoder.encode(snapshot()));
    JSON.stringify(write?.request);
    write?.stored();
  });
});
