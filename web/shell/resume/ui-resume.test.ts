import { describe, expect, it } from "vitest";
import type { ResumeAdapter, ResumeCell } from "./resume-adapter";
import type { WorkspaceFlagName } from "./resume-record";
import { createUiResume } from "./ui-resume";

// A small page of plain cells: two characters, chats of 10 messages (one free), one theater
// session, and the workspaces listed in `drawn`.

function box<T>(value: T): ResumeCell<T> & { value: T } {
  const cell = {
    value,
    get: () => cell.value,
    set: (next: T) => {
      cell.value = next;
    },
  };
  return cell;
}

const DRAWN: readonly WorkspaceFlagName[] = [
  "help",
  "theater",
  "free-chat-settings",
  "prompt-editor",
  "settings",
];

function fakePage() {
  const cells = {
    activeCharacterId: box("a"),
    activeChatId: box("loaded"),
    activeTheaterSessionId: box(""),
    theaterSelectedCharacterId: box(""),
    theaterControlPanelCollapsed: box(false),
    theaterCompactDirectorOpen: box(false),
    openSelectionMenu: box<string | null>(null),
    userInput: box(""),
    editingIndex: box(-1),
    editingChatId: box(""),
    editingText: box(""),
    messageSenderSelection: box("player"),
    senderSelectionChatId: box(""),
    loreWebOpen: box(false),
  };
  const workspaces = Object.fromEntries(DRAWN.map((name) => [name, box(false)])) as Record<
    WorkspaceFlagName,
    ReturnType<typeof box<boolean>>
  >;
  const offsets = { chat: 0, help: 0 };
  const closed: string[] = [];
  const chats = new Map([
    ["loaded", 10],
    ["story", 10],
    ["free", 2],
  ]);
  const adapter: ResumeAdapter = {
    cells,
    workspaces,
    records: {
      hasCharacter: (id) => id === "a" || id === "b",
      hasChat: (id) => chats.has(id),
      hasTheaterSession: (id) => id === "t1",
      firstCharacterId: () => "a",
      chatMessageCount: (id) => chats.get(id) ?? null,
      isOpenChatFree: () => cells.activeChatId.value === "free",
      isTheaterSessionOpen: () => cells.activeTheaterSessionId.value === "t1",
    },
    scroll: {
      chat: { offset: () => offsets.chat, restore: (top) => (offsets.chat = top) },
      help: { offset: () => offsets.help, restore: (top) => (offsets.help = top) },
    },
    closeUnrestored: () => closed.push("dialogs"),
  };
  const resume = createUiResume({
    adapters: [adapter],
    language: () => "de",
    normalizeFreeChatSettings: () => ({ style: "balanced" }),
    afterRender: () => Promise.resolve(),
    nextFrame: () => Promise.resolve(),
  });
  const restore = (record: object) => {
    const parsed = resume.parseUiResumeState(JSON.stringify({ version: 1, ...record }));
    if (!parsed) throw new Error("the record was refused");
    resume.applyUiResumeState(parsed);
    return parsed;
  };
  const openWorkspace = () => DRAWN.filter((name) => workspaces[name].value);
  return { cells, workspaces, offsets, closed, resume, restore, openWorkspace };
}

describe("restoring the view", () => {
  it.each([
    ["theater without a session", { workspace: "theater" }, []],
    [
      "theater with its session",
      { workspace: "theater", activeTheaterSessionId: "t1" },
      ["theater"],
    ],
    ["free-chat settings over a roleplay chat", { workspace: "free-chat-settings" }, []],
    [
      "free-chat settings over a free chat",
      { workspace: "free-chat-settings", activeChatId: "free" },
      ["free-chat-settings"],
    ],
    [
      "the profile editor on a character that exists",
      { workspace: "prompt-editor", activeTab: "char", activeCharacterId: "b" },
      ["prompt-editor"],
    ],
    [
      "the profile editor on a character that is gone",
      { workspace: "prompt-editor", activeTab: "char", activeCharacterId: "gone" },
      [],
    ],
    [
      "the profile editor on the lore tab",
      { workspace: "prompt-editor", activeTab: "lore", activeCharacterId: "b" },
      [],
    ],
    ["an unknown workspace", { workspace: "garden" }, []],
    ["a workspace this page does not draw", { workspace: "scene-book" }, []],
    ["the help", { workspace: "help" }, ["help"]],
  ])("%s opens %j", (_case, record, open) => {
    const page = fakePage();
    page.workspaces.settings.value = true;
    page.restore(record);
    expect(page.openWorkspace()).toEqual(open);
  });

  it.each([
    ["an edit of a message the chat has", 9, true],
    ["an edit of message 12 in a 10-message chat", 12, false],
    ["a negative index", -1, false],
  ])("restores %s: %s", (_case, index, kept) => {
    const page = fakePage();
    page.restore({ editingChatId: "story", editingIndex: index, editingText: "new words" });
    expect([page.cells.editingIndex.value, page.cells.editingText.value]).toEqual(
      kept ? [index, "new words"] : [-1, ""],
    );
  });

  it("keeps the loaded selection when the stored record is gone", () => {
    const page = fakePage();
    page.restore({ activeCharacterId: "gone", activeChatId: "gone" });
    expect([page.cells.activeCharacterId.value, page.cells.activeChatId.value]).toEqual([
      "a",
      "loaded",
    ]);
  });

  it("keeps the sender 'narrator' for the restored chat", () => {
    const page = fakePage();
    page.restore({ activeChatId: "story", messageSenderSelection: "narrator" });
    expect(page.cells.messageSenderSelection.value).toBe("narrator");
    expect(page.cells.senderSelectionChatId.value).toBe("story");
  });

  it("opens the compact director only over a collapsed control panel", () => {
    const page = fakePage();
    page.restore({ theaterCompactDirectorOpen: true, theaterControlPanelCollapsed: false });
    expect(page.cells.theaterCompactDirectorOpen.value).toBe(false);
    page.restore({ theaterCompactDirectorOpen: true, theaterControlPanelCollapsed: true });
    expect(page.cells.theaterCompactDirectorOpen.value).toBe(true);
  });

  it("picks the first character for the theater when the stored one is gone", () => {
    const page = fakePage();
    page.restore({ theaterSelectedCharacterId: "gone" });
    expect(page.cells.theaterSelectedCharacterId.value).toBe("a");
  });

  it("keeps the online lore view closed unless the lorebook is the workspace", () => {
    const page = fakePage();
    page.restore({ workspace: "scene-book", loreWebOpen: true });
    expect(page.cells.loreWebOpen.value).toBe(false);
  });

  it("closes the dialogs that are never restored", () => {
    const page = fakePage();
    page.restore({});
    expect(page.closed).toEqual(["dialogs"]);
  });
});

describe("recording the view", () => {
  it("writes the sender menu as null and a chat picker as itself", () => {
    const page = fakePage();
    page.cells.openSelectionMenu.value = "sender";
    expect(page.resume.buildUiResumeState().openSelectionMenu).toBeNull();
    page.cells.openSelectionMenu.value = "chat";
    expect(page.resume.buildUiResumeState().openSelectionMenu).toBe("chat");
  });

  it("reads back what it wrote, offsets included", async () => {
    const before = fakePage();
    before.cells.activeChatId.value = "story";
    before.cells.userInput.value = "Halb getippt";
    before.cells.editingChatId.value = "story";
    before.cells.editingIndex.value = 4;
    before.cells.editingText.value = "Geändert";
    before.workspaces.help.value = true;
    before.workspaces.settings.value = true;
    before.offsets.chat = 310.4;
    before.offsets.help = 1_200;
    const stored = JSON.stringify(before.resume.buildUiResumeState());

    const after = fakePage();
    const record = after.resume.parseUiResumeState(stored);
    if (!record) throw new Error("the record was refused");
    after.resume.applyUiResumeState(record);
    await after.resume.restoreResumeScroll(record);
    expect(after.cells.activeChatId.value).toBe("story");
    expect(after.cells.userInput.value).toBe("Halb getippt");
    expect([after.cells.editingIndex.value, after.cells.editingText.value]).toEqual([
      4,
      "Geändert",
    ]);
    expect(after.openWorkspace()).toEqual(["help"]);
    expect(after.offsets).toEqual({ chat: 310, help: 1_200 });
  });
});
