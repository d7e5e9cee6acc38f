import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fakePage, type FakeStore } from "../startup/page-fixture";
import type { ShellPage } from "../startup";
import type { ChatCheckpoint, ChatRecord } from "../../records";
import {
  LARGE_TEXT_CHARS,
  PERSISTED_KEYS,
  createStateEncoder,
  fullBatch,
  type AppState,
} from "../state";
import { LARGE_TEXT_AHEAD_CHARS, createPendingKeys } from "./pending-keys";

// A save sends only what differs from the last stored values, and yet the store must end up with
// exactly the texts a batch of all 43 values would have written.

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const STORED_CHATS = JSON.stringify(
  ["c1", "c2", "c3"].map((id) => ({
    id,
    charId: "default_char",
    playerId: "default_player",
    messages: [{ role: "user", content: `Hallo aus ${id} „mit“ Zeichen\n`, charId: null }],
  })),
);

async function loaded(): Promise<ReturnType<typeof fakePage>> {
  const fixture = fakePage({
    holma_rp_chats_v2: STORED_CHATS,
    setting_security_offer_seen: "true",
    setting_language: "de",
    setting_player_input_mode: "strict",
  });
  const running = fixture.page.startApp();
  await vi.advanceTimersByTimeAsync(100);
  await running;
  return fixture;
}

/** Every stored value equals the one a full batch of this moment's state gives. */
function expectStoredAsFullBatch(page: ShellPage, values: Map<string, string>, after = "") {
  const full = fullBatch(createStateEncoder("reference").encode(page.persistence.collectState()));
  expect(full).toHaveLength(PERSISTED_KEYS.length);
  for (const { key, value } of full) {
    expect([after, key, values.get(key)]).toEqual([after, key, value]);
  }
}

const earlierLists: unknown[] = [];

/** Pictures long enough to travel apart from their records, with characters JSON escapes. */
const PICTURE = `data:image/png;base64,${"A/+".repeat(LARGE_TEXT_CHARS / 3)}"\\`;
const OTHER_PICTURE = `data:image/png;base64,${"B".repeat(LARGE_TEXT_CHARS)}`;

function changeChat(state: AppState, id: string, change: (chat: ChatRecord) => ChatRecord) {
  const { chats } = state.chats;
  chats.value = chats.value.map((chat) => (chat.id === id ? change(chat) : chat));
}

const checkpointOf = (chat: ChatRecord, id: string): ChatCheckpoint => ({
  id,
  name: id,
  createdAt: "2026-12-16T13:05:00.000Z",
  messages: chat.messages,
  storyline: chat.storyline,
  sceneImage: chat.sceneImage,
  activeLocationLoreId: null,
  loreEntryStates: {},
});

const withCheckpointPicture = (chat: ChatRecord, index: number, sceneImage: string) => ({
  ...chat,
  checkpoints: chat.checkpoints.map((point, at) =>
    at === index ? { ...point, sceneImage } : point,
  ),
});

const PICTURE_CHANGES: [string, (state: AppState) => void][] = [
  [
    "a picture in a chat",
    (state) => {
      changeChat(state, "c1", (chat) => ({ ...chat, sceneImage: PICTURE }));
    },
  ],
  [
    "the picture in two checkpoints",
    (state) => {
      changeChat(state, "c1", (chat) => ({
        ...chat,
        checkpoints: [checkpointOf(chat, "p1"), checkpointOf(chat, "p2")],
      }));
    },
  ],
  [
    "the picture as an avatar",
    ({ profiles: { characters } }) =>
      (characters.value = characters.value.map((profile) => ({ ...profile, avatar: PICTURE }))),
  ],
  [
    "a message beside the picture",
    (state) => {
      changeChat(state, "c1", (chat) => ({
        ...chat,
        messages: [...chat.messages, chat.messages[0]!],
      }));
    },
  ],
  [
    "a checkpoint's picture replaced",
    (state) => {
      changeChat(state, "c1", (chat) => withCheckpointPicture(chat, 0, OTHER_PICTURE));
    },
  ],
  [
    "a checkpoint's picture removed",
    (state) => {
      changeChat(state, "c1", (chat) => withCheckpointPicture(chat, 1, ""));
    },
  ],
  [
    "a checkpoint's picture restored to the chat",
    (state) => {
      changeChat(state, "c1", (chat) => ({ ...chat, sceneImage: chat.checkpoints[0]!.sceneImage }));
    },
  ],
  [
    "the chat's picture removed",
    (state) => {
      changeChat(state, "c1", (chat) => ({ ...chat, sceneImage: "" }));
    },
  ],
  [
    "a chat with its pictures removed",
    ({ chats: { chats } }) => (chats.value = chats.value.slice(1)),
  ],
];

const CHANGES: [string, (state: AppState) => void][] = [
  ["nothing", () => undefined],
  [
    "one chat's message",
    ({ chats: { chats } }) => {
      earlierLists.push(chats.value);
      chats.value = chats.value.map((chat, index) =>
        index === 1 ? { ...chat, messages: [...chat.messages, { ...chat.messages[0]! }] } : chat,
      );
    },
  ],
  ["the chats' order", ({ chats: { chats } }) => (chats.value = [...chats.value].reverse())],
  ["a chat removed", ({ chats: { chats } }) => (chats.value = chats.value.slice(1))],
  ["no chat left", ({ chats: { chats } }) => (chats.value = [])],
  [
    "back to an earlier list",
    ({ chats: { chats } }) => (chats.value = earlierLists[0] as typeof chats.value),
  ],
  ["a setting", ({ appearance }) => (appearance.accentColor.value = "#123456")],
  ["a switch", ({ appearance }) => (appearance.isLightMode.value = true)],
  ["the active chat", ({ chats: { activeChatId } }) => (activeChatId.value = "c3")],
];

describe("a save of what changed", () => {
  it("leaves every key with the text of a full batch, for each change in turn", async () => {
    const { page, state, store } = await loaded();
    await page.persistence.saveAllState();
    for (const [name, change] of CHANGES) {
      change(state);
      await page.persistence.saveAllState();
      expectStoredAsFullBatch(page, store.values, name);
    }
  });

  it("stores pictures in chats, checkpoints and avatars as a full batch does, sending each once", async () => {
    const { page, state, store } = await loaded();
    await page.persistence.saveAllState();
    for (const [name, change] of PICTURE_CHANGES) {
      change(state);
      await page.persistence.saveAllState();
      expectStoredAsFullBatch(page, store.values, name);
      expect(store.values.get("holma_rp_chats_v2")).toBe(JSON.stringify(state.chats.chats.value));
      expect(store.values.get("holma_rp_chars")).toBe(
        JSON.stringify(state.profiles.characters.value),
      );
      // Only the saves that bring a picture the store does not hold yet carry one.
      const carriesPicture = (store.sentChars.at(-1) ?? 0) > LARGE_TEXT_CHARS;
      const bringsPicture = ["a picture in a chat", "a checkpoint's picture replaced"];
      expect([name, carriesPicture]).toEqual([name, bringsPicture.includes(name)]);
    }
  });

  it("sends a long picture ahead of its save as a text of its own, storing the full encode", async () => {
    const { page, state, store } = await loaded();
    await page.persistence.saveAllState();
    // A character of two halves stands across the first boundary, then characters JSON escapes.
    const prefix = "data:image/png;base64,";
    const picture = `${prefix}${"A".repeat(LARGE_TEXT_AHEAD_CHARS - prefix.length - 1)}😀"\${"B/+".repeat(LARGE_TEXT_AHEAD_CHARS / 2)}`;
    changeChat(state, "c1", (chat) => ({ ...chat, sceneImage: picture }));
    changeChat(state, "c1", (chat) => ({ ...chat, checkpoints: [checkpointOf(chat, "p1")] }));
    await page.persistence.saveAllState();
    expectStoredAsFullBatch(page, store.values);
    expect(store.values.get("holma_rp_chats_v2")).toBe(JSON.stringify(state.chats.chats.value));
    expect(store.heldTexts.filter((text) => text === JSON.stringify(picture))).toHaveLength(1);
    expect(store.sentChars.at(-1)).toBeLessThan(LARGE_TEXT_CHARS);

    // The next change names the held picture and sends it no more.
    const heldTexts = store.heldTexts.length;
    changeChat(state, "c1", (chat) => ({
      ...chat,
      messages: [...chat.messages, chat.messages[0]!],
    }));
    await page.persistence.saveAllState();
    expectStoredAsFullBatch(page, store.values, "a message beside the picture");
    expect(store.heldTexts.slice(heldTexts).some((text) => text.length > LARGE_TEXT_CHARS)).toBe(
      false,
    );
  });

  it("keeps the keys of a failed save pending until a later save stores them", async () => {
    const { page, state, store } = await loaded();
    await page.persistence.saveAllState();
    store.batchFailures.push("Die Datenbank ist gesperrt.");
    const { chats } = state.chats;
    chats.value = chats.value.map((chat) => ({ ...chat, title: `${chat.id} neu` }));
    state.appearance.accentColor.value = "#0000ff";
    await expect(page.persistence.saveAllState()).rejects.toThrow("Die Datenbank ist gesperrt.");
    // The next save follows a change of another key, and still carries both of the failed one.
    state.layout.spellcheckEnabled.value = false;
    await page.persistence.saveAllState();
    expect(store.batches.at(-1)?.map((entry) => entry.key)).toEqual([
      "holma_rp_chats_v2",
      "setting_spellcheck",
      "setting_accent",
    ]);
    expectStoredAsFullBatch(page, store.values);
  });

  it("sends a setting written on its own again with the next save", async () => {
    const { page, state, store } = await loaded();
    await page.persistence.saveAllState();
    await page.persistence.saveSetting("setting_koboldcpp_path", "/opt/other");
    await page.persistence.saveAllState();
    expect(store.values.get("setting_koboldcpp_path")).toBe(state.ai.koboldCppPath.value);
  });
});

describe("the first save after a load", () => {
  async function reopened(values: Map<string, string>) {
    const fixture = fakePage(Object.fromEntries(values));
    const running = fixture.page.startApp();
    await vi.advanceTimersByTimeAsync(100);
    await running;
    return fixture;
  }

  /** Saves; answers the record texts that crossed in idle time before, and those for the save. */
  async function saveCrossing(page: ShellPage, store: FakeStore) {
    const ahead = store.heldAhead.flat();
    await page.persistence.saveAllState();
    const withSave = (store.sentPieceIds.at(-1) ?? []).filter((id) => !ahead.includes(id));
    return { ahead, withSave };
  }

  it("sends no value and no chat the load read, and a changed chat alone", async () => {
    const first = await loaded();
    await first.page.persistence.saveAllState();
    const { page, state, store } = await reopened(first.store.values);
    await page.persistence.saveAllState();
    expect(store.batches.flat().map((entry) => entry.key)).not.toContain("holma_rp_chats_v2");

    const { chats } = state.chats;
    chats.value = chats.value.map((chat, index) =>
      index === 1 ? { ...chat, title: "Neu" } : chat,
    );
    await page.persistence.saveAllState();
    expect(store.sentPieceIds.at(-1)).toHaveLength(1);
    expectStoredAsFullBatch(page, store.values);
  });

  it("sends each chat from the first whose stored text is not its own, and stores the full batch", async () => {
    const first = await loaded();
    await first.page.persistence.saveAllState();
    const written = first.store.values.get("holma_rp_chats_v2") ?? "";
    // An older writer left a space after the first chat's text.
    const values = new Map(first.store.values);
    values.set("holma_rp_chats_v2", written.replace("},{", "}, {"));
    const { page, store } = await reopened(values);
    expect(await saveCrossing(page, store)).toEqual({
      ahead: [expect.any(String), expect.any(String)],
      withSave: [],
    });
    expectStoredAsFullBatch(page, store.values);
  });

  it("sends a chat the load changed, though its stored text stands as the page writes it", async () => {
    const first = await loaded();
    await first.page.persistence.saveAllState();
    const stored = JSON.parse(first.store.values.get("holma_rp_chats_v2") ?? "") as object[];
    // A member the chat record does not know: read as written, but dropped by the load.
    const values = new Map(first.store.values);
    const changed = stored.map((chat, index) => (index === 1 ? { ...chat, retired: true } : chat));
    values.set("holma_rp_chats_v2", JSON.stringify(changed));
    const { page, store } = await reopened(values);
    const { ahead, withSave } = await saveCrossing(page, store);
    expect([ahead.length, withSave]).toEqual([stored.length - 1, []]);
    expectStoredAsFullBatch(page, store.values);
  });

  it("sends a chat changed after it went ahead with the save, and stores the full batch", async () => {
    const first = await loaded();
    await first.page.persistence.saveAllState();
    const stored = JSON.parse(first.store.values.get("holma_rp_chats_v2") ?? "") as object[];
    const values = new Map(first.store.values);
    values.set("holma_rp_chats_v2", JSON.stringify(stored.map((chat) => ({ ...chat, old: 1 }))));
    const { page, state, store } = await reopened(values);
    changeChat(state, "c2", (chat) => ({ ...chat, title: "Neu" }));
    const { ahead, withSave } = await saveCrossing(page, store);
    expect([ahead.length, withSave.length]).toEqual([stored.length, 1]);
    expectStoredAsFullBatch(page, store.values);
    // The text sent ahead for the old c2 went with that write; the next change of c2 sends c2.
    changeChat(state, "c2", (chat) => ({ ...chat, title: "Neuer" }));
    await page.persistence.saveAllState();
    expectStoredAsFullBatch(page, store.values);
  });

  it("names the pictures of the chats it read, sending only a picture that changed", async () => {
    const first = await loaded();
    for (const [, change] of PICTURE_CHANGES.slice(0, 2)) change(first.state);
    await first.page.persistence.saveAllState();
    const { page, state, store } = await reopened(first.store.values);
    const steps: [string, (chat: ChatRecord) => ChatRecord, boolean][] = [
      [
        "a message",
        (chat) => ({ ...chat, messages: [...chat.messages, chat.messages[0]!] }),
        false,
      ],
      ["a checkpoint's picture", (chat) => withCheckpointPicture(chat, 0, OTHER_PICTURE), true],
      ["the other checkpoint's picture", (chat) => withCheckpointPicture(chat, 1, ""), false],
    ];
    for (const [name, change, bringsPicture] of steps) {
      changeChat(state, "c1", change);
      await page.persistence.saveAllState();
      expectStoredAsFullBatch(page, store.values, name);
      const carriesPicture = (store.sentChars.at(-1) ?? 0) > LARGE_TEXT_CHARS;
      expect([name, carriesPicture]).toEqual([name, bringsPicture]);
    }
  });

  it("sends a setting written on its own after the load with the next save", async () => {
    const first = await loaded();
    await first.page.persistence.saveAllState();
    const { page, state, store } = await reopened(first.store.values);
    await page.persistence.saveSetting("setting_accent", "#abcdef");
    await page.persistence.saveAllState();
    expect(store.values.get("setting_accent")).toBe(state.appearance.accentColor.value);
  });
});

describe("the pieces of a list", () => {
  const chatsEntry = (ids: string[]) => ({
    key: "holma_rp_chats_v2" as const,
    pieces: ids.map((id) => ({ id, parts: [`{"id":"${id}"}`], values: [] })),
  });

  it("go ahead of the write once, and again when a write left them out or failed", () => {
    const pending = createPendingKeys();
    const picture = { id: "p", parts: ['{"pic":', "}"], values: [{ id: "t", value: "x" }] };
    const ahead = (ids: string[]) => chatsEntry(ids).pieces;
    const first = pending.holdAhead([...ahead(["a", "b"]), picture]);
    // A record with a large text waits for its write, which sends the text as it does.
    expect(first).toMatchObject({ ids: ["a", "b"], texts: ['{"id":"a"}', '{"id":"b"}'] });
    first?.held();
    expect(pending.holdAhead(ahead(["a", "b"]))).toBeNull();
    const write = pending.prepare([chatsEntry(["a", "c"])]);
    expect(write?.recordTexts).toEqual([{ ids: ["c"], texts: ['{"id":"c"}'] }]);
    write?.stored();
    // The stored write named a and left b out: the native side holds a, and b no longer.
    expect(pending.holdAhead(ahead(["a", "b"]))?.ids).toEqual(["b"]);
    pending.holdAhead(ahead(["d"]))?.held();
    pending.prepare([chatsEntry(["a", "d"])])?.failed();
    expect(pending.holdAhead(ahead(["a", "d"]))?.ids).toEqual(["a", "d"]);
  });

  it("go to the native side once, and again in full after a failed write", () => {
    const pending = createPendingKeys();
    const first = pending.prepare([chatsEntry(["a", "b"])]);
    expect(first?.recordTexts).toEqual([{ ids: ["a", "b"], texts: ['{"id":"a"}', '{"id":"b"}'] }]);
    first?.stored();
    const second = pending.prepare([chatsEntry(["a", "b2"])]);
    expect(second?.request).toEqual({
      entries: [{ key: "holma_rp_chats_v2", pieces: ["a", "b2"] }],
      pieces: {},
    });
    expect(second?.recordTexts).toEqual([{ ids: ["b2"], texts: ['{"id":"b2"}'] }]);
    second?.failed();
    expect(pending.prepare([chatsEntry(["a", "b2"])])?.recordTexts[0]?.ids).toEqual(["a", "b2"]);
    expect(pending.prepare([chatsEntry(["a", "b"])])).toBeNull();
  });
});
