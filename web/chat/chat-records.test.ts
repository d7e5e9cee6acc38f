import { afterEach, describe, expect, it, vi } from "vitest";
import { storyHooks } from "../story";
import {
  type ChatRecordDeps,
  normalizeChatMemory,
  normalizeChat,
  normalizeCheckpoint,
  type ChatMessage,
  type ChatRecord,
  appendCheckpoint,
  updateChat,
  type Cell,
  appendVariant,
  normalizeMessage,
} from "../records";
import { defaultAiParams, normalizeAiParams } from "../ai";

const PRESET = { temperature: 0.7 };
const deps: ChatRecordDeps = {
  story: storyHooks("de"),
  normalizeParams: (value) => normalizeAiParams(value),
  matchingPresetId: (params) => (params.temperature === PRESET.temperature ? "roleplay" : null),
};

function chat(fields: Record<string, unknown> = {}): ChatRecord {
  const record = normalizeChat({ id: "chat_1", ...fields }, deps);
  if (!record) throw new Error("chat refused");
  return record;
}

function aiMessage(fields: Record<string, unknown>): ChatMessage {
  const message = normalizeMessage({ role: "ai", content: "Hallo", charId: "c", ...fields });
  if (!message) throw new Error("message refused");
  return message;
}

describe("normalizeChat", () => {
  it.each([[{}], [{ id: "   " }], [{ id: 7 }], [null], ["chat_1"]])("refuses %j", (value) => {
    expect(normalizeChat(value, deps)).toBeNull();
  });

  it("fills a bare record with its defaults", () => {
    const record = chat({ id: "  chat_1  ", title: "   " });
    expect(record).toMatchObject({
      id: "chat_1",
      title: "Neuer Chat",
      charId: null,
      groupId: null,
      isGroup: false,
      mode: "roleplay",
      playerId: "default_player",
      messages: [],
      aiParams: defaultAiParams(),
      aiProfileMode: "manual",
      checkpoints: [],
      branch: null,
      createdAt: "1970-01-01T00:00:00.000Z",
      updatedAt: "1970-01-01T00:00:00.000Z",
    });
    expect(record.storyline.language).toBe("de");
  });

  it.each([
    [{ title: "  Abend  " }, { title: "  Abend  " }],
    [
      { mode: "FREE", charId: "c" },
      { mode: "roleplay", charId: "c" },
    ],
    [
      { mode: "free", charId: "c", groupId: "g", isGroup: true },
      { mode: "free", charId: null, groupId: null, isGroup: false },
    ],
    [{ aiParams: PRESET }, { aiProfileMode: "automatic" }],
    [{ aiParams: PRESET, aiProfileMode: "manual" }, { aiProfileMode: "manual" }],
    [{ aiProfileModelKey: "fam|preset| Big Model " }, { lastModelName: "Big Model" }],
    [{ aiProfileModelKey: "fam|preset", lastModelName: 3 }, { lastModelName: "" }],
    [{ sceneImage: "data:image/gif;base64,AAA" }, { sceneImage: "" }],
    [{ sceneImage: "DATA:IMAGE/WEBP;base64,AAA" }, { sceneImage: "DATA:IMAGE/WEBP;base64,AAA" }],
    [
      { branch: { forkMessageCount: "x" } },
      { branch: expect.objectContaining({ rootChatId: "chat_1", forkMessageCount: 0 }) as unknown },
    ],
  ])("reads %j", (stored, expected) => {
    expect(chat(stored)).toMatchObject(expected);
  });

  it("dates an old chat by its first and last readable message stamps", () => {
    const record = chat({
      messages: [
        { role: "user", content: "a", timestamp: "08:00 – 31.02.2025" },
        { role: "user", content: "b", timestamp: "09:30 – 01.03.2025" },
        { role: "ai", content: "c", timestamp: "10:00 - 02/03/2025" },
        { role: "system", content: "d", timestamp: "unlesbar" },
      ],
    });
    expect(record.createdAt).toBe(new Date(2025, 2, 1, 9, 30).toISOString());
    expect(record.updatedAt).toBe(new Date(2025, 2, 2, 10, 0).toISOString());
  });

  it("keeps the first 100 checkpoints with a name, each id once", () => {
    const stored = [
      { id: "dup", name: "Erster" },
      { id: "dup", name: "Zweiter" },
      { id: "x", name: "   " },
      { id: "long", name: "n".repeat(300) },
      ...Array.from({ length: 101 }, (_, index) => ({ id: `cp${index}`, name: `Punkt ${index}` })),
    ];
    const checkpoints = chat({ checkpoints: stored }).checkpoints;
    expect(checkpoints).toHaveLength(100);
    expect(checkpoints.slice(0, 3).map((checkpoint) => checkpoint.name)).toEqual([
      "Erster",
      "n".repeat(120),
      "Punkt 0",
    ]);
  });

  it("survives a save and a load unchanged", () => {
    const record = chat({
      title: "Reise",
      messages: [
        {
          role: "user",
          content: '"Hallo"',
          timestamp: "09:30 – 01.03.2025",
          senderKind: "guest",
          senderProfileId: " p2 ",
          senderName: "Mara",
        },
        {
          role: "ai",
          content: "Hi",
          charId: "char_1",
          generation: { outputTokens: 12.4, maxTokens: 300, exact: 1, finishReason: " stop " },
        },
        { role: "system", content: "Abgebrochen" },
      ],
      loreEntryStates: {
        lore_1: { enabled: false, locationOwners: [{ kind: "player", id: "p" }] },
      },
      storyline: {
        privacyVersion: 1,
        text: "Mara grüßt.",
        language: "de",
        coveredMessageCount: 2,
        sourceFingerprint: "2:d10cce9d",
      },
      checkpoints: [{ id: "cp", name: "Vorher", messages: [{ role: "user", content: "x" }] }],
      branch: {
        rootChatId: "root",
        parentChatId: "root",
        createdAt: "2026-01-02T03:04:05Z",
        forkMessageCount: 3,
      },
    });
    const reloaded = normalizeChat(JSON.parse(JSON.stringify(record)), deps);
    expect(reloaded).toStrictEqual(record);
  });
});

describe("reading a chat as this version stored it", () => {
  const measure = { outputTokens: 12, maxTokens: 300, exact: true, finishReason: "stop" };
  /** A chat as the store holds it after a save: every object is what the load parsed. */
  function storedChat(): ChatRecord {
    const record = chat({
      title: "Reise",
      messages: [
        { role: "user", content: "Hallo", timestamp: "09:30 – 01.03.2025" },
        {
          role: "user",
          content: "Ich",
          senderKind: "guest",
          senderProfileId: "p2",
          senderName: "Mara",
        },
        {
          role: "ai",
          content: "Zwei",
          charId: "char_1",
          variants: [
            { id: "v1", content: "Eins", charId: "char_1", generation: measure },
            { id: "v2", content: "Zwei", charId: "char_1", timestamp: "t", generation: measure },
          ],
          activeVariantId: "v2",
        },
        { role: "system", content: "Abgebrochen" },
      ],
      checkpoints: [{ id: "cp", name: "Vorher", messages: [{ role: "user", content: "x" }] }],
      branch: { rootChatId: "root", parentChatId: "root", forkMessageCount: 3 },
    });
    return JSON.parse(JSON.stringify(record)) as ChatRecord;
  }
  type Change = (stored: ChatRecord) => void;
  const variantsOf = (stored: ChatRecord) => stored.messages[2]?.variants ?? [];

  it("keeps the stored chat itself, down to its messages and their variants", () => {
    const stored = storedChat();
    expect(normalizeChat(stored, deps)).toBe(stored);
  });

  it.each<[string, Change, (read: ChatRecord) => unknown, unknown]>([
    [
      "a variant id with spaces",
      (stored) => Object.assign(variantsOf(stored)[0]!, { id: " v1 " }),
      (read) => variantsOf(read)[0]?.id,
      "v1",
    ],
    [
      "a variant measure with a broken count",
      (stored) => Object.assign(variantsOf(stored)[1]!.generation!, { outputTokens: 12.4 }),
      (read) => read.messages[2]?.generation,
      measure,
    ],
    [
      "a reply showing another text than its variant",
      (stored) => Object.assign(stored.messages[2]!, { content: "Alt" }),
      (read) => read.messages[2]?.content,
      "Zwei",
    ],
    [
      "a guest name with spaces",
      (stored) => Object.assign(stored.messages[1]!, { senderName: " Mara " }),
      (read) => read.messages[1]?.senderName,
      "Mara",
    ],
    [
      "a checkpoint message without a role",
      (stored) => Object.assign(stored.checkpoints[0]!.messages[0]!, { role: "bot" }),
      (read) => read.checkpoints[0]?.messages,
      [],
    ],
    [
      "a branch fork count with a fraction",
      (stored) => Object.assign(stored.branch!, { forkMessageCount: 2.6 }),
      (read) => read.branch?.forkMessageCount,
      3,
    ],
  ])("changes %s and keeps every other stored part", (_, change, changed, expected) => {
    const stored = storedChat();
    change(stored);
    const before = JSON.parse(JSON.stringify(stored)) as ChatRecord;
    const read = normalizeChat(stored, deps);
    expect(read).not.toBe(stored);
    expect(changed(read!)).toStrictEqual(expected);
    expect(read).toStrictEqual(normalizeChat(before, deps));
    expect(stored).toStrictEqual(before);
    const untouched = read!.messages.filter((message, index) => message === stored.messages[index]);
    expect(untouched.length).toBeGreaterThanOrEqual(read!.messages.length - 1);
    expect(read!.messages[0]).toBe(stored.messages[0]);
  });
});

describe("normalizeMessage", () => {
  it.each([[{ role: "bot", content: "x" }], [{ role: "user", content: 5 }], ["text"]])(
    "refuses %j",
    (value) => {
      expect(normalizeMessage(value)).toBeNull();
    },
  );

  it("gives an AI message without variants one variant carrying its text", () => {
    const message = aiMessage({ timestamp: "t" });
    expect(message.variants).toEqual([
      { id: message.activeVariantId, content: "Hallo", timestamp: "t", charId: "c" },
    ]);
    expect(message.activeVariantId).toMatch(/^variant_/);
  });

  it("shows the active variant, or the first when the active id names none", () => {
    const variants = [
      { id: "v1", content: "Eins", charId: "a" },
      { id: "v2", content: "Zwei", charId: "b" },
    ];
    expect(aiMessage({ variants, activeVariantId: "v2" })).toMatchObject({
      content: "Zwei",
      charId: "b",
    });
    expect(aiMessage({ variants, activeVariantId: "v9" })).toMatchObject({
      content: "Eins",
      charId: "a",
      activeVariantId: "v1",
    });
  });

  it("keeps the first 100 variants in stored order, each id once", () => {
    const variants = [
      { id: "v0", content: "doppelt" },
      ...Array.from({ length: 150 }, (_, index) => ({ id: `v${index}`, content: `${index}` })),
    ];
    const loaded = aiMessage({ variants }).variants ?? [];
    expect(loaded).toHaveLength(100);
    expect(loaded.slice(0, 2).map((variant) => variant.content)).toEqual(["doppelt", "1"]);
  });

  it.each([
    [
      "continuation past the end",
      { role: "ai", content: "x".repeat(20), firstContinuationOffset: 9999 },
      { firstContinuationOffset: 20, continuationCount: 1 },
      [],
    ],
    [
      "continuation count above the limit",
      { role: "ai", content: "abc", firstContinuationOffset: 1, continuationCount: 5000 },
      { continuationCount: 1000 },
      [],
    ],
    [
      "continuation on a user turn",
      { role: "user", content: "abc", firstContinuationOffset: 1 },
      {},
      ["firstContinuationOffset", "continuationCount"],
    ],
    [
      "guest without profile id",
      { role: "user", content: "a", senderKind: "guest", senderProfileId: "   ", senderName: "  " },
      { senderKind: "guest", senderProfileId: null },
      ["senderName"],
    ],
    [
      "guest on an AI message",
      { role: "ai", content: "a", senderKind: "guest" },
      {},
      ["senderKind"],
    ],
    [
      "narrator keeps no guest fields",
      { role: "user", content: "a", senderKind: "narrator", senderName: "X" },
      { senderKind: "narrator" },
      ["senderName", "senderProfileId"],
    ],
    [
      "measure without tokens",
      { role: "user", content: "a", generation: { outputTokens: 5, maxTokens: 0 } },
      {},
      ["generation"],
    ],
    [
      "measure above the limit",
      {
        role: "user",
        content: "a",
        generation: { outputTokens: 2_500_000, maxTokens: 10, finishReason: "  " },
      },
      { generation: { outputTokens: 1_000_000, maxTokens: 10, exact: false, finishReason: null } },
      [],
    ],
  ])("%s", (_, stored, expected, absent) => {
    const message = normalizeMessage(stored);
    expect(message).toMatchObject(expected);
    for (const field of absent) expect(message).not.toHaveProperty(field);
  });
});

describe("a message's stored form", () => {
  const measure = '{"outputTokens":5,"maxTokens":9,"exact":true,"finishReason":"stop"}';
  it.each([
    ["user turn", '{"role":"user","content":"a","timestamp":"t","charId":null}'],
    ["system notice", '{"role":"system","content":"a","charId":null,"generation":' + measure + "}"],
    [
      "guest turn",
      '{"role":"user","content":"a","charId":null,"senderKind":"guest","senderProfileId":"p","senderName":"G"}',
    ],
    [
      "reply with two variants, the second shown",
      '{"role":"ai","content":"b","charId":"d","timestamp":"t2","generation":' +
        measure +
        ',"firstContinuationOffset":1,"continuationCount":2,"variants":[{"id":"v1","content":"a","charId":"c"},{"id":"v2","content":"b","charId":"d","timestamp":"t2","generation":' +
        measure +
        ',"firstContinuationOffset":1,"continuationCount":2}],"activeVariantId":"v2"}',
    ],
  ])("%s is read back as it was written", (_, text) => {
    expect(JSON.stringify(normalizeMessage(JSON.parse(text)))).toBe(text);
  });

  it.each([
    [
      "fields of a user turn in another order",
      '{"charId":"c","timestamp":"t","content":"a","role":"user","extra":1}',
      '{"role":"user","content":"a","timestamp":"t","charId":"c"}',
    ],
    [
      "a reply whose own fields differ from its shown variant's",
      '{"role":"ai","content":"alt","timestamp":"x","charId":"c","continuationCount":3,"variants":[{"charId":"c","content":"neu","id":" v1 ","timestamp":"t"}],"activeVariantId":"v1"}',
      '{"role":"ai","content":"neu","charId":"c","timestamp":"t","variants":[{"id":"v1","content":"neu","charId":"c","timestamp":"t"}],"activeVariantId":"v1"}',
    ],
  ])("%s is read in the stored order", (_, stored, text) => {
    expect(JSON.stringify(normalizeMessage(JSON.parse(stored)))).toBe(text);
  });

  it("keeps the shown reply's measure apart from its variant's", () => {
    const text =
      '{"role":"ai","content":"a","charId":null,"variants":[{"id":"v","content":"a","generation":' +
      measure +
      "}]}";
    const message = normalizeMessage(JSON.parse(text));
    expect(message?.generation).toEqual(message?.variants?.[0]?.generation);
    expect(message?.generation).not.toBe(message?.variants?.[0]?.generation);
  });
});

describe("normalizeChatMemory", () => {
  it("keeps entries naming an existing chat, never keys that name object members", () => {
    const stored = JSON.parse(
      '{"__proto__": "c1", "constructor": "c1", "toString": "c1", "player_p_free": "c1", "player_p_char_x": "gone", "player_p_char_y": 3}',
    ) as unknown;
    const memory = normalizeChatMemory(stored, new Set(["c1"]));
    expect(Object.entries(memory)).toEqual([["player_p_free", "c1"]]);
    expect(Object.getPrototypeOf(memory)).toBe(Object.prototype);
  });
});

describe("adding beyond the limits", () => {
  it("refuses a 101st variant instead of losing it at the next load", () => {
    const full = aiMessage({
      variants: Array.from({ length: 99 }, (_, index) => ({
        id: `v${index}`,
        content: `${index}`,
      })),
    });
    const hundredth = appendVariant(full, { id: "new", content: "Neu", charId: "c" });
    expect(hundredth).toMatchObject({ content: "Neu", activeVariantId: "new" });
    expect(hundredth?.variants).toHaveLength(100);
    expect(appendVariant(hundredth!, { id: "more", content: "Mehr", charId: "c" })).toBeNull();
  });

  it("refuses a 101st checkpoint", () => {
    const record = chat();
    const checkpoint = normalizeCheckpoint({ name: "Punkt" }, deps)!;
    for (let index = 0; index < 100; index++)
      expect(appendCheckpoint(record, checkpoint)).toBe(true);
    expect(appendCheckpoint(record, checkpoint)).toBe(false);
    expect(record.checkpoints).toHaveLength(100);
  });
});

describe("updateChat", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it("replaces the chat by a changed copy in a new list and stamps it", () => {
    vi.useFakeTimers({ now: new Date("2026-05-01T12:00:00Z") });
    const original = chat({ messages: [{ role: "user", content: "a" }] });
    const other = chat({ id: "chat_2" });
    const list = [original, other];
    const chats: Cell<readonly ChatRecord[]> = { value: list };

    expect(
      updateChat(
        chats,
        "chat_1",
        (copy) => {
          copy.messages[0]!.content = "b";
        },
        deps,
      ),
    ).toBe(true);

    expect(chats.value).not.toBe(list);
    expect(list[0]).toBe(original);
    expect(original.messages[0]?.content).toBe("a");
    expect(chats.value[0]?.messages[0]?.content).toBe("b");
    expect(chats.value[0]?.updatedAt).toBe("2026-05-01T12:00:00.000Z");
    expect(chats.value[1]).toBe(other);
  });

  it("moves updatedAt even when the change changes nothing, and refuses unknown ids", () => {
    vi.useFakeTimers({ now: new Date("2026-05-01T12:00:00Z") });
    const chats: Cell<readonly ChatRecord[]> = { value: [chat()] };
    expect(updateChat(chats, "chat_1", () => undefined, deps)).toBe(true);
    expect(chats.value[0]?.updatedAt).toBe("2026-05-01T12:00:00.000Z");
    const before = chats.value;
    expect(updateChat(chats, "gone", () => undefined, deps)).toBe(false);
    expect(chats.value).toBe(before);
  });
});
