import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { defaultAiParams } from "../../ai";
import { normalizeChat, type ChatMessage, type ChatRecord, type LoreEntry } from "../../records";
import { fingerprintMessages, normalizeLoreEntry } from "../../story";
import { chatRecordDeps } from "./chat-record-deps";
import { createAppState, type AppState } from "./app-state";
import { createInterfaceSetters } from "./interface-setters";
import { DEFAULT_SD_SETTINGS, normalizeSdSettings } from "../../tools";
import { installStateRules } from "./state-rules";
import { normalizeRecordState, type RecordState } from "./record-rules";

const deps = chatRecordDeps("de", defaultAiParams());

function chat(value: object): ChatRecord {
  const record = normalizeChat({ playerId: "default_player", messages: [], ...value }, deps);
  if (!record) throw new Error("no chat");
  return record;
}

function lore(value: object): LoreEntry {
  const entry = normalizeLoreEntry({ name: "Ort", content: "Text", ...value });
  if (!entry) throw new Error("no entry");
  return entry;
}

function records(changes: Partial<RecordState>): RecordState {
  const state = createAppState({ initialStatusLine: "" });
  return {
    lang: "de",
    characters: state.profiles.characters.value,
    players: state.profiles.players.value,
    groups: state.profiles.groups.value,
    activeCharacterId: "default_char",
    activePlayerId: "default_player",
    activeGroupId: "default_group",
    chats: [],
    chatMemory: {},
    activeChatId: "",
    sceneBook: [],
    activeSceneId: "",
    lorebook: [],
    activeLoreId: "",
    theaterSessions: [],
    activeTheaterSessionId: "",
    ...changes,
  };
}

const ids = (list: readonly { id: string }[]) => list.map((record) => record.id);

describe("the rules across records", () => {
  it("keep the first record of an id and drop records without one", () => {
    const character = (id: string, name: string) => ({ ...records({}).characters[0]!, id, name });
    const result = normalizeRecordState(
      records({
        characters: [character("a", "Erste"), character("", "Ohne"), character("a", "Zweite")],
      }),
    );
    expect(result.characters.map((c) => c.name)).toEqual(["Erste"]);
    expect(result.activeCharacterId).toBe("a");
  });

  it("give every empty profile list its default record", () => {
    const result = normalizeRecordState(records({ characters: [], players: [], groups: [] }));
    expect([ids(result.characters), ids(result.players), ids(result.groups)]).toEqual([
      ["default_char"],
      ["default_player"],
      ["default_group"],
    ]);
  });

  it("keep each existing group member once, in order", () => {
    const result = normalizeRecordState(
      records({
        groups: [{ id: "g", name: "G", charIds: ["gone", "default_char", "default_char"] }],
      }),
    );
    expect(result.groups[0]?.charIds).toEqual(["default_char"]);
  });

  it("drop a roleplay chat of a deleted character, keep a free chat, and forget the dropped chat", () => {
    const result = normalizeRecordState(
      records({
        chats: [chat({ id: "rp", charId: "deleted" }), chat({ id: "free", mode: "free" })],
        chatMemory: {
          player_default_player_char_deleted: "rp",
          player_default_player_free: "free",
        },
        activeChatId: "rp",
      }),
    );
    expect(ids(result.chats)).toEqual(["free"]);
    expect(result.chatMemory).toEqual({ player_default_player_free: "free" });
    expect(result.activeChatId).toBe("");
  });

  it("remove parent loops and parents that are no places", () => {
    const result = normalizeRecordState(
      records({
        lorebook: [
          lore({ id: "self", category: "location", parentLocationId: "self" }),
          lore({ id: "a", category: "location", parentLocationId: "b" }),
          lore({ id: "b", category: "location", parentLocationId: "a" }),
          lore({ id: "c", category: "location", parentLocationId: "a" }),
          lore({ id: "note" }),
          lore({ id: "d", category: "location", parentLocationId: "note" }),
        ],
      }),
    );
    expect(result.lorebook.map((entry) => [entry.id, entry.parentLocationId])).toEqual([
      ["self", null],
      ["a", null],
      ["b", null],
      ["c", "a"],
      ["note", null],
      ["d", null],
    ]);
    expect(result.activeLoreId).toBe("self");
  });

  it("give every chat exactly one state per lore entry", () => {
    const stale = chat({
      id: "c",
      charId: "default_char",
      loreEntryStates: { gone: { enabled: false }, kept: { enabled: false } },
    });
    const result = normalizeRecordState(
      records({
        chats: [stale],
        lorebook: [lore({ id: "kept" }), lore({ id: "new", enabled: true })],
      }),
    );
    const states = result.chats[0]?.loreEntryStates ?? {};
    expect(Object.keys(states)).toEqual(["kept", "new"]);
    expect([states.kept?.enabled, states.new?.enabled]).toEqual([false, true]);
  });

  describe("with the chats a load has just built", () => {
    const messages: ChatMessage[] = [
      { role: "user", content: "Hallo", charId: null },
      { role: "ai", content: "Hi", charId: "default_char" },
    ];
    const text =
      "Mara betritt die Taverne und bestellt einen Krug Met. Der Wirt erkennt sie nicht.";
    const loaded = chat({
      id: "c",
      charId: "default_char",
      messages,
      storyline: {
        privacyVersion: 1,
        text,
        language: "de",
        coveredMessageCount: 2,
        sourceFingerprint: fingerprintMessages(messages, 2),
      },
    });
    const edited = { ...loaded, messages: [messages[0]!, { ...messages[1]!, content: "Hey" }] };

    it("take them as they are, as they would be checked again", () => {
      const normalized = { language: "de" as const, chats: new Set([loaded]) };
      const [taken] = normalizeRecordState(records({ chats: [loaded] }), normalized).chats;
      expect(taken).toBe(loaded);
      expect(taken).toEqual(normalizeRecordState(records({ chats: [loaded] })).chats[0]);
    });

    it.each([
      ["the language changed since", "en", loaded],
      ["the chat was replaced since", "de", edited],
    ] as const)("check a chat's story again when %s", (_, lang, current) => {
      const normalized = { language: "de" as const, chats: new Set([loaded]) };
      const [checked] = normalizeRecordState(records({ lang, chats: [current] }), normalized).chats;
      expect(checked).toEqual(normalizeRecordState(records({ lang, chats: [current] })).chats[0]);
      expect(checked?.storyline).not.toEqual(loaded.storyline);
    });
  });

  it("fall back to the first scene and theater session, or to none", () => {
    const result = normalizeRecordState(
      records({
        sceneBook: [{ id: "s1", title: "t", content: "" }],
        activeSceneId: "missing",
        theaterSessions: [],
        activeTheaterSessionId: "gone",
      }),
    );
    expect([result.activeSceneId, result.activeTheaterSessionId]).toEqual(["s1", ""]);
  });
});

describe("picture settings", () => {
  it.each([
    [{ width: 1000 }, { width: 1024 }],
    [
      { width: 100, height: "4000" },
      { width: 256, height: 2048 },
    ],
    [
      { width: "breit", steps: 0.4 },
      { width: 1024, steps: 1 },
    ],
    [
      { url: " https://bilder.example:8443/ ", model: "  " },
      { url: "https://bilder.example:8443" },
    ],
    [{ url: 5, prompt: 7, negative_prompt: "" }, { negative_prompt: "" }],
  ])("read %j over the defaults as %j", (stored, changed) => {
    expect(normalizeSdSettings(stored, DEFAULT_SD_SETTINGS)).toEqual({
      ...DEFAULT_SD_SETTINGS,
      ...changed,
    });
  });

  it("keep the current value of a field that is no number", () => {
    const current = { ...DEFAULT_SD_SETTINGS, width: 512, steps: 30 };
    for (const noNumber of ["breit", "", " ", null, true]) {
      expect(
        normalizeSdSettings({ width: noNumber, height: noNumber, steps: noNumber }, current),
      ).toMatchObject({ width: 512, height: current.height, steps: 30 });
    }
  });
});

describe("rules that follow the cells", () => {
  let state: AppState;
  let stopRules: () => void;

  beforeEach(() => {
    state = createAppState({ initialStatusLine: "" });
    state.profiles.players.value = [
      ...state.profiles.players.value,
      { id: "guest", name: "Gast", prompt: "", avatar: "" },
    ];
    state.chats.chats.value = [
      chat({ id: "rp", charId: "default_char" }),
      chat({ id: "free", mode: "free" }),
    ];
    stopRules = installStateRules(state);
  });

  afterEach(() => {
    stopRules();
  });

  it("return the sender to the player when the open chat changes", () => {
    const { chats } = state;
    chats.activeChatId.value = "rp";
    chats.messageSenderSelection.value = "guest:guest";
    chats.senderMenuOpen.value = true;
    expect(chats.messageSenderSelection.value).toBe("guest:guest");
    chats.activeChatId.value = "free";
    expect([chats.messageSenderSelection.value, chats.senderMenuOpen.value]).toEqual([
      "player",
      false,
    ]);
  });

  it.each([
    ["no chat is open", "", "guest:guest"],
    ["the open chat is a free chat", "free", "guest:guest"],
    ["the guest is the chat's own player", "rp", "guest:default_player"],
    ["no player has that id", "rp", "guest:nobody"],
  ])("return a guest sender to the player when %s", (_, chatId, selection) => {
    const { chats } = state;
    chats.activeChatId.value = chatId;
    chats.messageSenderSelection.value = selection;
    expect(chats.messageSenderSelection.value).toBe("player");
  });

  it("remember the open chat of its selection once the load has finished", () => {
    const { chats, shell } = state;
    chats.activeChatId.value = "rp";
    expect(chats.chatMemory.value).toEqual({});
    shell.stateLoaded.value = true;
    expect(chats.chatMemory.value).toEqual({ player_default_player_char_default_char: "rp" });
    chats.activeChatId.value = "free";
    expect(chats.chatMemory.value).toEqual({
      player_default_player_char_default_char: "rp",
      player_default_player_free: "free",
    });
  });
});

describe("the layout setters", () => {
  it("reset what belongs to the former layout", () => {
    const state = createAppState({ initialStatusLine: "" });
    const setters = createInterfaceSetters(state);
    const { layout, chats } = state;
    layout.toolbarCategory.value = "media";
    layout.toolbarMoreOpen.value = true;
    setters.setToolbarLayout("ribbon");
    expect([
      layout.toolbarLayout.value,
      layout.toolbarCategory.value,
      layout.toolbarMoreOpen.value,
    ]).toEqual(["classic", "story", false]);

    chats.senderMenuOpen.value = true;
    setters.toggleCompactMenu("tools");
    expect([layout.openCompactMenu.value, chats.senderMenuOpen.value]).toEqual(["tools", false]);
    setters.toggleCompactMenu("tools");
    expect(layout.openCompactMenu.value).toBeNull();

    layout.openSelectionMenu.value = "profiles";
    setters.toggleLeftPanel();
    expect([layout.isLeftPanelVisible.value, layout.openSelectionMenu.value]).toEqual([
      false,
      null,
    ]);
    layout.openCompactMenu.value = "more";
    setters.setChatControlLayout("single");
    expect([layout.chatControlLayout.value, layout.openCompactMenu.value]).toEqual([
      "single",
      null,
    ]);
  });
});
