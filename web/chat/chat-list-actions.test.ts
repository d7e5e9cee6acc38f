import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { chatContextKey } from "../records";
import { said } from "./test-support/chat-action-harness";
import { createListHarness, listChat } from "./test-support/chat-list-harness";

beforeEach(() => {
  vi.useFakeTimers({ now: Date.UTC(2026, 2, 14, 18, 30) });
});

afterEach(() => {
  vi.useRealTimers();
});

describe("opening the chat of the selection", () => {
  const older = listChat("older");
  const newer = listChat("newer");
  const withTom = listChat("tom_chat", { charId: "tom" });

  it.each([
    ["the remembered chat", { [chatContextKey(older)]: "older" }, "older"],
    ["a chat remembered under the older key", { char_mira: "older" }, "older"],
    [
      "the newest when the remembered one is not the selection's",
      { char_mira: "tom_chat" },
      "newer",
    ],
    ["the newest without a remembered chat", {}, "newer"],
  ])("opens %s", (_case, memory, expected) => {
    const harness = createListHarness([older, withTom, newer]);
    harness.deps.chatMemory.value = memory;
    harness.actions.list.openContextChat();
    expect(harness.deps.activeChatId.value).toBe(expected);
    expect(harness.calls).toContain("stopSpeech");
  });

  it("creates a chat with the character's first message when the selection has none", () => {
    const harness = createListHarness([withTom]);
    harness.actions.list.openContextChat();
    const chat = harness.open();
    expect(chat).toMatchObject({ title: "Neuer Chat", charId: "mira", playerId: "anna" });
    expect(chat?.messages).toMatchObject([{ role: "ai", content: "Willkommen!", charId: "mira" }]);
    expect(harness.deps.chats.value).toHaveLength(2);
  });

  it("does nothing before the stored state is loaded", () => {
    const harness = createListHarness([]);
    harness.stateLoaded.value = false;
    harness.actions.list.openContextChat();
    expect(harness.deps.chats.value).toHaveLength(0);
  });
});

describe("creating chats in the three contexts", () => {
  it.each([
    [
      "char",
      "Neues Abenteuer",
      "Neuer Chat",
      { mode: "roleplay", charId: "mira", isGroup: false },
      1,
    ],
    [
      "group",
      "Neues Abenteuer",
      "Neuer Chat",
      { mode: "roleplay", groupId: "crew", isGroup: true },
      0,
    ],
    ["free", "Freier Chat", "Freier Chat", { mode: "free", charId: null, groupId: null }, 0],
  ] as const)(
    "%s: suggests %s, falls back to %s and builds the selection's record",
    (context, suggested, fallback, fields, firstMessages) => {
      const harness = createListHarness([]);
      harness.deps.selection.activeChatContext.value = context;
      harness.actions.list.createChat([], false);
      expect(harness.deps.cells.newChatDialogOpen.value).toBe(true);
      expect(harness.deps.cells.newChatTitle.value).toBe(suggested);
      expect(harness.calls).toContain("closeSelectionMenu");

      harness.deps.cells.newChatTitle.value = "   ";
      harness.actions.list.confirmNewChat();
      const chat = harness.open();
      expect(chat).toMatchObject({ title: fallback, playerId: "anna", ...fields });
      expect(chat?.messages).toHaveLength(firstMessages);
      expect(harness.deps.cells).toMatchObject({
        newChatDialogOpen: { value: false },
        newChatTitle: { value: "" },
      });
    },
  );

  it("takes the typed title trimmed and cut to the field's limit", () => {
    const harness = createListHarness([]);
    harness.actions.list.createChat();
    harness.deps.cells.newChatTitle.value = `  ${"Ä".repeat(130)}  `;
    harness.actions.list.confirmNewChat();
    expect(harness.open()?.title).toBe("Ä".repeat(120));
  });

  it("cancelling creates nothing and empties the draft", () => {
    const harness = createListHarness([]);
    harness.actions.list.createChat();
    harness.actions.list.cancelNewChat();
    expect(harness.deps.chats.value).toHaveLength(0);
    expect(harness.deps.cells.newChatTitle.value).toBe("");
  });

  it("keeps the given messages of a direct creation and starts from the global parameters", () => {
    const harness = createListHarness([]);
    harness.aiParams.value = { ...harness.aiParams.value, temperature: 0.42 };
    harness.actions.list.createChat([said("Alt")], true);
    expect(harness.open()?.messages.map((message) => message.content)).toEqual(["Alt"]);
    expect(harness.open()?.aiParams.temperature).toBe(0.42);
  });
});

describe("the chat menu", () => {
  it("opens only chats of the selection", () => {
    const harness = createListHarness([listChat("a"), listChat("b", { playerId: "ben" })], "a");
    harness.actions.list.selectChat("b");
    expect(harness.deps.activeChatId.value).toBe("a");
  });

  it("renames with the trimmed answer and ignores a blank one", async () => {
    const harness = createListHarness([listChat("a")], "a");
    harness.answers.prompt = "  Nachtfahrt ";
    await harness.actions.edits.renameChat();
    harness.answers.prompt = "  ";
    await harness.actions.edits.renameChat();
    expect(harness.open()?.title).toBe("Nachtfahrt");
  });

  it("clears the messages and keeps the checkpoints", async () => {
    const harness = createListHarness([listChat("a", { messages: [said("Hallo")] })], "a");
    harness.actions.branches.createCheckpoint();
    await harness.actions.edits.clearChat();
    expect(harness.open()?.messages).toEqual([]);
    expect(harness.open()?.checkpoints).toHaveLength(1);
  });

  it("deletes a root chat and opens the selection's remaining chat", async () => {
    const harness = createListHarness([listChat("a"), listChat("b")], "b");
    await harness.actions.edits.deleteChat();
    expect(harness.deps.chats.value.map((chat) => chat.id)).toEqual(["a"]);
    expect(harness.deps.activeChatId.value).toBe("a");
  });

  it("deletes a chat with a branch link as a branch", async () => {
    const branch = listChat("b", { branch: { rootChatId: "a", parentChatId: "a" } });
    const harness = createListHarness([listChat("a"), branch], "b");
    await harness.actions.edits.deleteChat();
    expect(harness.asked[0]).toContain("Diesen Zweig einschließlich seiner eigenen Checkpoints");
    expect(harness.deps.activeChatId.value).toBe("a");
  });
});

describe("free chat settings", () => {
  const freeChat = () =>
    listChat("f", {
      mode: "free",
      activeLocationLoreId: "lore_x",
      freeChatSettings: { useLorebook: true },
    });

  it("stores the normalised draft at once and drops the location without the lorebook", async () => {
    const harness = createListHarness([freeChat()], "f");
    const { freeChatSettings } = harness.actions;
    freeChatSettings.openFreeChatSettings();
    expect(harness.deps.cells.freeChatSettingsDraft.value.useLorebook).toBe(true);
    harness.deps.cells.freeChatSettingsDraft.value = {
      ...harness.deps.cells.freeChatSettingsDraft.value,
      style: "technical",
      useLorebook: false,
      instruction: "x".repeat(9_000),
    };
    await freeChatSettings.saveFreeChatSettings();
    expect(harness.open()?.freeChatSettings).toMatchObject({
      style: "technical",
      useLorebook: false,
    });
    expect(harness.open()?.freeChatSettings.instruction).toHaveLength(8_000);
    expect(harness.open()?.activeLocationLoreId).toBeNull();
    expect(harness.calls).toContain("saved");
    expect(harness.deps.cells.freeChatSettingsOpen.value).toBe(false);
  });

  it("opens only for a free chat", () => {
    const harness = createListHarness([listChat("a")], "a");
    harness.actions.freeChatSettings.openFreeChatSettings();
    expect(harness.deps.cells.freeChatSettingsOpen.value).toBe(false);
  });
});

describe("opening a chat from the overview", () => {
  it.each([
    ["a group chat", { isGroup: true, groupId: "crew", charId: null }, "group", "group"],
    ["a free chat", { mode: "free" }, "player", "free"],
    ["a one-to-one chat", { charId: "tom" }, "char", "char"],
  ])("%s selects its player, tab and context", (_case, fields, tab, context) => {
    const harness = createListHarness(
      [listChat("a"), listChat("x", { playerId: "ben", ...fields })],
      "a",
    );
    harness.deps.cells.overviewOpen.value = true;
    harness.actions.overview.openChatFromOverview("x");
    const { selection } = harness.deps;
    expect(harness.deps.activeChatId.value).toBe("x");
    expect(selection.activePlayerId.value).toBe("ben");
    expect(selection.activeTab.value).toBe(tab);
    expect(selection.activeChatContext.value).toBe(context);
    expect(harness.deps.cells.overviewOpen.value).toBe(false);
    expect(harness.calls).toEqual(expect.arrayContaining(["leaveEditing", "stopSpeech"]));
  });

  it("keeps the selection of a profile that no longer exists", () => {
    const harness = createListHarness([listChat("x", { charId: "gone" })]);
    harness.actions.overview.openChatFromOverview("x");
    expect(harness.deps.selection.activeCharacterId.value).toBe("mira");
    expect(harness.deps.activeChatId.value).toBe("x");
  });

  it("resets search, filter and sort on every opening", () => {
    const harness = createListHarness([]);
    const { cells } = harness.deps;
    cells.overviewSearch.value = "anna";
    cells.overviewSort.value = "title";
    cells.overviewTypeFilter.value = "free";
    harness.actions.overview.openChatOverview("profile");
    expect(cells).toMatchObject({
      overviewScope: { value: "profile" },
      overviewSearch: { value: "" },
      overviewSort: { value: "recent" },
      overviewTypeFilter: { value: "all" },
      overviewOpen: { value: true },
    });
  });
});
