import { computed, signal } from "@preact/signals";
import { describe, expect, it } from "vitest";
import { defaultAiParams } from "../../ai";
import {
  newCharacter,
  newGroup,
  newPlayer,
  normalizeChat,
  type ChatRecord,
  type LoreEntry,
} from "../../records";
import type { AppDialogOptions } from "../../shell/dialogs";
import type { Language } from "../../shell/languages";
import { storyHooks } from "../chat-story-hooks";
import { normalizeLoreEntry } from "../lore-records";
import { createLoreDraftCells } from "./lore-draft-cells";
import { createLoreBook, type LoreBook } from "./lorebook-model";

// The lorebook's actions over fresh cells: a world of a house with its kitchen and a tavern,
// two chats (the first stands in the kitchen), and dialogs that answer from a script.

const place = (id: string, fields: Record<string, unknown> = {}) =>
  normalizeLoreEntry({ id, name: id, content: `Über ${id}.`, category: "location", ...fields })!;

function chat(id: string, fields: Record<string, unknown> = {}): ChatRecord {
  return normalizeChat(
    { id, charId: "c1", playerId: "p1", ...fields },
    {
      story: storyHooks("de"),
      normalizeParams: () => defaultAiParams(),
      matchingPresetId: () => null,
    },
  )!;
}

function world(options: { openChat?: boolean } = {}) {
  const lorebook = signal<readonly LoreEntry[]>([
    place("Haus"),
    place("Küche", { parentLocationId: "Haus" }),
    normalizeLoreEntry({ id: "Taverne", name: "Taverne", content: "" })!,
  ]);
  const chats = signal<readonly ChatRecord[]>([
    chat("chat_1", {
      activeLocationLoreId: "Küche",
      loreEntryStates: { Haus: { enabled: true }, Küche: { enabled: true } },
    }),
    chat("chat_2"),
  ]);
  const activeChatId = signal(options.openChat === false ? "" : "chat_1");
  const answers: (string | boolean | null)[] = [];
  const dialogs: string[] = [];
  const drafts = createLoreDraftCells();
  const cells = {
    lorebook,
    chats,
    activeLoreId: signal("Taverne"),
    loreBookOpen: signal(false),
    loreWebOpen: signal(true),
    activeTab: signal("char"),
    saves: 0,
  };
  const next = <T>(text: string, options?: AppDialogOptions) => {
    dialogs.push(`${text} [${options?.title ?? "ZANTO"}]`);
    return Promise.resolve(answers.shift() as T);
  };
  let ids = 0;
  const book = createLoreBook({
    ...cells,
    openChat: computed(() => chats.value.find((c) => c.id === activeChatId.value) ?? null),
    profiles: {
      characters: signal([{ ...newCharacter("c1"), name: "Sophie" }]),
      players: signal([{ ...newPlayer("p1"), name: "Lena" }]),
      groups: signal([newGroup("g1")]),
    },
    language: signal<Language>("en"),
    drafts,
    dialogs: {
      showMessage: (text, options) =>
        next(`message: ${text} (${options?.kind ?? "info"})`, options),
      showConfirm: (text, options) => next(`confirm: ${text}`, options),
      showPrompt: (text, initial, options) => next(`prompt: ${text} "${initial ?? ""}"`, options),
    },
    commitAndSave: (change) => {
      change();
      cells.saves += 1;
      return Promise.resolve();
    },
    showLoreTab: () => {
      cells.activeTab.value = "lore";
    },
    makeId: (prefix) => `${prefix}_${++ids}`,
  });
  drafts.showLoreGenerator.value = true;
  drafts.loreDraftText.value = "Notizen";
  drafts.loreDraftError.value = "Fehler";
  drafts.loreRewrittenText.value = "Vorschau";
  drafts.lorePreviewTargetId.value = "Haus";
  return { book, cells, drafts, answers, dialogs };
}

type World = ReturnType<typeof world>;

/** What the cases compare: the visible outcome of an action, briefly. */
function observe({ book, cells, drafts, dialogs }: World) {
  const [first, second] = cells.chats.value;
  return {
    entries: cells.lorebook.value.map(
      (entry) =>
        `${entry.name}${entry.parentLocationId ? ` in ${entry.parentLocationId}` : ""}` +
        (entry.locationOwners.length
          ? ` owned by ${entry.locationOwners.map((r) => r.id).join(",")}`
          : ""),
    ),
    selected: cells.activeLoreId.value,
    dialogs,
    online: cells.loreWebOpen.value,
    generator: [
      drafts.showLoreGenerator.value,
      drafts.loreDraftText.value,
      drafts.loreDraftError.value,
    ],
    preview: [drafts.loreRewrittenText.value, drafts.lorePreviewTargetId.value],
    chatStates: [first, second].map((c) => Object.keys(c!.loreEntryStates).join(",")),
    currentPlace: first!.activeLocationLoreId,
    open: book.loreBookOpen.value,
    tab: cells.activeTab.value,
    saves: cells.saves,
  };
}

const untouched = {
  entries: ["Haus", "Küche in Haus", "Taverne"],
  selected: "Taverne",
  online: true,
  generator: [true, "Notizen", "Fehler"],
  preview: ["Vorschau", "Haus"],
  currentPlace: "Küche",
  open: false,
  saves: 0,
};
const freshSelection = { online: false, generator: [false, "", ""] };

interface Case {
  readonly name: string;
  readonly answers?: (string | boolean | null)[];
  readonly openChat?: boolean;
  readonly act: (book: LoreBook, w: World) => unknown;
  readonly expected: Partial<ReturnType<typeof observe>>;
}

const CASES: Case[] = [
  {
    name: "a new entry of a taken name is numbered, selected and known to every chat",
    answers: ["Taverne"],
    act: (book) => book.createLoreEntry(),
    expected: {
      ...untouched,
      ...freshSelection,
      entries: ["Haus", "Küche in Haus", "Taverne", "Taverne (2)"],
      selected: "lore_1",
      dialogs: ['prompt: Name des neuen Lore-Eintrags: "" [Lorebook]'],
      chatStates: ["Haus,Küche,lore_1", "lore_1"],
    },
  },
  {
    name: "a typed pin is taken off a new name",
    answers: ["📍  Keller"],
    act: (book) => book.createLoreEntry(),
    expected: { entries: ["Haus", "Küche in Haus", "Taverne", "Keller"], selected: "lore_1" },
  },
  {
    name: "a blank new name is refused with its message",
    answers: ["   ", undefined as never],
    act: (book) => book.createLoreEntry(),
    expected: {
      ...untouched,
      dialogs: [
        'prompt: Name des neuen Lore-Eintrags: "" [Lorebook]',
        "message: Bitte gib einen Namen für den neuen Lore-Eintrag ein. (error) [Lorebook]",
      ],
    },
  },
  {
    name: "a new name of 161 characters is refused, an emoji counting one",
    answers: ["🏰".repeat(161), undefined as never],
    act: (book) => book.createLoreEntry(),
    expected: {
      ...untouched,
      dialogs: [
        'prompt: Name des neuen Lore-Eintrags: "" [Lorebook]',
        "message: Der Lore-Name darf höchstens 160 Zeichen enthalten. (error) [Lorebook]",
      ],
    },
  },
  {
    name: "160 emoji are a name",
    answers: ["🏰".repeat(160)],
    act: (book) => book.createLoreEntry(),
    expected: { entries: ["Haus", "Küche in Haus", "Taverne", "🏰".repeat(160)] },
  },
  {
    name: "a cancelled new name changes nothing",
    answers: [null],
    act: (book) => book.createLoreEntry(),
    expected: { ...untouched, chatStates: ["Haus,Küche", ""] },
  },
  {
    name: "renaming to a taken name is allowed",
    answers: ["Haus"],
    act: (book) => book.renameLoreEntry(),
    expected: {
      ...untouched,
      entries: ["Haus", "Küche in Haus", "Haus"],
      dialogs: ['prompt: Name des Eintrags: "Taverne" [Lorebook]'],
    },
  },
  {
    name: "a renamed place without owners takes those its name suggests",
    answers: ["Sophies Haus"],
    act: (book) => {
      book.selectLoreEntry("Haus");
      return book.renameLoreEntry();
    },
    expected: { entries: ["Sophies Haus owned by c1", "Küche in Haus", "Taverne"] },
  },
  {
    name: "a blank rename does nothing, an over-long one is refused",
    answers: ["  ", "x".repeat(161), undefined as never],
    act: async (book) => {
      await book.renameLoreEntry();
      await book.renameLoreEntry();
    },
    expected: {
      ...untouched,
      dialogs: [
        'prompt: Name des Eintrags: "Taverne" [Lorebook]',
        'prompt: Name des Eintrags: "Taverne" [Lorebook]',
        "message: Der Lore-Name darf höchstens 160 Zeichen enthalten. (error) [Lorebook]",
      ],
    },
  },
  {
    name: "deleting asks first; a refusal changes nothing",
    answers: [false],
    act: (book) => book.deleteLoreEntry(),
    expected: { ...untouched, dialogs: ["confirm: 'Taverne' wirklich löschen? [ZANTO]"] },
  },
  {
    name: "deleting a parent and current place clears what pointed at it, in one change",
    answers: [true],
    act: (book, w) => {
      w.cells.chats.value = w.cells.chats.value.map((c) => ({
        ...c,
        activeLocationLoreId: "Haus",
      }));
      book.selectLoreEntry("Haus");
      w.drafts.loreRewrittenText.value = "Vorschau";
      w.drafts.lorePreviewTargetId.value = "Haus";
      return book.deleteLoreEntry();
    },
    expected: {
      entries: ["Küche", "Taverne"],
      selected: "Küche",
      preview: ["", ""],
      currentPlace: null,
      chatStates: ["Küche", ""],
    },
  },
  {
    name: "a preview made for another entry stays when one is deleted",
    answers: [true],
    act: (book) => book.deleteLoreEntry(),
    expected: {
      entries: ["Haus", "Küche in Haus"],
      selected: "Haus",
      preview: ["Vorschau", "Haus"],
    },
  },
  {
    name: "selecting closes the online view and starts the generator afresh",
    act: (book) => {
      book.selectLoreEntry("Küche");
    },
    expected: { ...untouched, ...freshSelection, selected: "Küche", preview: ["Vorschau", "Haus"] },
  },
  {
    name: "opening at an unknown entry keeps the selection and shows the lore tab",
    act: (book) => {
      book.openLoreBook("gone");
    },
    expected: { ...untouched, open: true, tab: "lore" },
  },
  {
    name: "opening at an entry selects it",
    act: (book) => {
      book.openLoreBook("Haus");
    },
    expected: { selected: "Haus", open: true },
  },
  {
    name: "save-and-close waits while a lore draft is generated",
    act: async (book, w) => {
      book.openLoreBook(null);
      w.drafts.isLoreDrafting.value = true;
      await book.closeLoreBook();
    },
    expected: { open: true, saves: 0 },
  },
  {
    name: "save-and-close saves at once and closes",
    act: async (book) => {
      book.openLoreBook(null);
      await book.closeLoreBook();
    },
    expected: { open: false, saves: 1 },
  },
  {
    name: "disabling a place on the current path leaves it",
    act: (book) => {
      book.setEnabledInOpenChat("Haus", false);
    },
    expected: { currentPlace: null, chatStates: ["Haus,Küche", ""] },
  },
  {
    name: "without an open chat the per-chat changes do nothing",
    openChat: false,
    act: (book) => {
      book.setEnabledInOpenChat("Haus", false);
      book.setActiveLocation(null);
      book.setMembership("Haus", "locationOwners", { kind: "player", id: "p1" }, true);
    },
    expected: { ...untouched, chatStates: ["Haus,Küche", ""] },
  },
];

describe("lorebook actions", () => {
  it.each(CASES)("$name", async ({ answers = [], openChat, act, expected }) => {
    const w = world({ openChat });
    w.answers.push(...answers);
    await act(w.book, w);
    expect(observe(w)).toMatchObject(expected);
  });

  it("stops keywords at 1,000 and content at 500,000 characters", () => {
    const w = world();
    w.book.setKeywords("Taverne", "k".repeat(1_001));
    w.book.setContent("Taverne", "c".repeat(500_001));
    const taverne = w.cells.lorebook.value[2]!;
    expect([taverne.keywords.length, taverne.content.length]).toEqual([1_000, 500_000]);
  });
});
