import { bench, describe } from "vitest";
import { largeHistory } from "../../bench/kit/large-history";
import { createPendingKeys, createPersistence, type PreparedWrite } from "../persistence";
import { collectState, createAppState, createStateEncoder, storedText } from "../state";
import { loadStoredState } from "./load-stored-state";
import { createFakePieces } from "../persistence/pieces-fixture";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport } from "../../shell/fake-transport";
import { wholeText } from "../../shell/transport";
import { emptyUiResumeState } from "../../shell/resume";

// A large installation must open at once and save without freezing the page: 200 chats of 500
// messages each, loaded and normalised as at start-up, and collected and encoded for a save of
// what changed, with the command's JSON text for the window's channel. The save in the window,
// the channel and the database included, is measured by bench/save-in-window.mjs.

const chatsText = JSON.stringify(largeHistory());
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

// The native side splits the stored list into its records on its own thread; the page receives
// the text and the records' ids. The split is made once here, so the figure is the page's alone.
const chatsRead = createFakePieces().read("holma_rp_chats_v2", chatsText);
useTransport(
  createFakeTransport({
    get_state: () => null,
    get_state_pieces: ({ key }) =>
      key === "holma_rp_chats_v2" ? chatsRead : { value: null, pieces: null },
  }),
);

async function loadedState() {
  const { state, persistence } = newState();
  await loadStoredState(state, persistence, hooks);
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

/** What a write's calls carry over the channel: the record texts ahead, then the request. */
function channelTexts(write: PreparedWrite | null): string[] {
  if (!write) return [];
  const ahead = write.recordTexts.map(({ ids, texts }) =>
    JSON.stringify([JSON.stringify({ ids }), texts.map(wholeText)]),
  );
  return [...ahead, JSON.stringify(write.request)];
}

describe("preparing the save of 200 chats × 500 messages", () => {
  const snapshot = () => collectState(saved, emptyUiResumeState("de"));

  bench("reference: JSON.stringify of the chats alone", () => {
    JSON.stringify(saved.chats.chats.value);
  });

  // The chats as this version stores them, held by the native side under the ids it answered,
  // with what it says of their texts and the elements the load read from the text.
  const storedChatsText = JSON.stringify(saved.chats.chats.value);
  const storedRead = createFakePieces().read("holma_rp_chats_v2", storedChatsText);
  const storedIds = storedRead.pieces ?? [];
  const storedRecords = JSON.parse(storedChatsText) as unknown[];
  const checkedEncoder = () => {
    const encoder = createStateEncoder();
    encoder.adoptStoredChats(saved.chats.chats.value, {
      text: storedChatsText,
      ids: storedIds,
      largeTexts: {},
      records: storedRecords,
      writtenLengths: storedRead.writtenLengths ?? [],
    });
    let checked = 0;
    while (encoder.checkStoredChat()) checked += 1;
    if (checked !== storedIds.length) throw new Error(`only ${checked} stored chats taken`);
    return encoder;
  };
  const storedForms = new Map(
    checkedEncoder()
      .encode(snapshot())
      .map((entry) => [
        entry.key,
        "pieces" in entry ? entry.pieces.map((p) => p.id) : storedText(entry),
      ]),
  );

  bench("idle time after the load: the loaded chats checked against the stored text", () => {
    checkedEncoder();
  });

  const loadedEncoder = checkedEncoder();
  bench("first save after the load: the command's JSON text of what differs from it", () => {
    const pending = createPendingKeys();
    pending.adopt(storedForms);
    channelTexts(pending.prepare(loadedEncoder.encode(snapshot())));
  });

  bench("first save without the load's texts: every chat encoded and sent", () => {
    const entries = createStateEncoder().encode(snapshot());
    channelTexts(createPendingKeys().prepare(entries));
  });

  const encoder = createStateEncoder();
  const pending = createPendingKeys();
  pending.prepare(encoder.encode(snapshot()))?.stored();
  bench("after one chat changed: its text and the command's JSON text of what changed", () => {
    withOneChange();
    const write = pending.prepare(encoder.encode(snapshot()));
    channelTexts(write);
    write?.stored();
  });
});
