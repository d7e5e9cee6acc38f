import { signal } from "@preact/signals";
import { describe, expect, it } from "vitest";
import { BASE_STRINGS_DE } from "../../shell/i18n";
import type { SceneBookEntry } from "../scene-records";
import { createSceneBook, type SceneBook } from "./scene-book-model";
import { createSceneDraftCells } from "./scene-draft-cells";

// The scene book's actions over fresh cells: two scenes, the second selected, an AI variation
// beside it, and dialogs that answer from a script.

function world() {
  const sceneBook = signal<readonly SceneBookEntry[]>([
    { id: "s1", title: "Ankunft", content: "Regen." },
    { id: "s2", title: "Abschied", content: "Nebel." },
  ]);
  const activeSceneId = signal("s2");
  const sceneBookOpen = signal(true);
  const drafts = createSceneDraftCells();
  drafts.rewrittenText.value = "Variation";
  const answers: (string | boolean | null)[] = [];
  const log: string[] = [];
  const book = createSceneBook({
    sceneBook,
    activeSceneId,
    sceneBookOpen,
    drafts,
    uiStrings: signal(BASE_STRINGS_DE),
    dialogs: {
      showConfirm: (text) => {
        log.push(`confirm: ${text}`);
        return Promise.resolve(answers.shift() as boolean);
      },
      showPrompt: (text, initial, options) => {
        log.push(`prompt: ${text} "${initial ?? ""}" [${options?.title ?? ""}]`);
        return Promise.resolve(answers.shift() as string | null);
      },
    },
    commitAndSave: (change) => {
      change();
      log.push("saved");
      return Promise.resolve();
    },
    copyText: (text) => log.push(`copied: ${text}`),
    makeId: (prefix) => `${prefix}_new`,
  });
  return { book, answers, log, sceneBook, activeSceneId, sceneBookOpen, drafts };
}

type World = ReturnType<typeof world>;

function observe(w: World) {
  return {
    scenes: w.sceneBook.value.map((scene) => `${scene.title}: ${scene.content}`),
    selected: w.activeSceneId.value,
    variation: w.drafts.rewrittenText.value,
    open: w.sceneBookOpen.value,
    log: w.log,
  };
}

const untouched = {
  scenes: ["Ankunft: Regen.", "Abschied: Nebel."],
  selected: "s2",
  variation: "Variation",
  open: true,
};

interface Case {
  readonly name: string;
  readonly answers?: (string | boolean | null)[];
  readonly act: (book: SceneBook, w: World) => unknown;
  readonly expected: Partial<ReturnType<typeof observe>>;
}

const CASES: Case[] = [
  {
    name: "a new scene takes the trimmed title, is selected and clears the variation",
    answers: ["  Markt  "],
    act: (book) => book.createScene(),
    expected: {
      scenes: ["Ankunft: Regen.", "Abschied: Nebel.", "Markt: "],
      selected: "scene_new",
      variation: "",
      log: ['prompt: Gib der Szene einen Namen: "" [📖 Szenen-Buch]'],
    },
  },
  {
    name: "a blank or cancelled title makes no scene",
    answers: ["   ", null],
    act: async (book) => {
      await book.createScene();
      await book.createScene();
    },
    expected: untouched,
  },
  {
    name: "deleting asks first and selects the first scene left",
    answers: [true],
    act: (book) => book.deleteScene(),
    expected: {
      scenes: ["Ankunft: Regen."],
      selected: "s1",
      variation: "",
      log: ["confirm: Möchtest du diese Szene wirklich löschen?"],
    },
  },
  {
    name: "a refused deletion changes nothing",
    answers: [false],
    act: (book) => book.deleteScene(),
    expected: untouched,
  },
  {
    name: "deleting the last scene leaves no selection",
    answers: [true, true],
    act: async (book) => {
      await book.deleteScene();
      await book.deleteScene();
    },
    expected: { scenes: [], selected: "" },
  },
  {
    name: "selecting another scene clears the variation",
    act: (book) => {
      book.selectScene("s1");
    },
    expected: { ...untouched, selected: "s1", variation: "" },
  },
  {
    name: "applying writes the variation into the selected scene",
    act: (book) => {
      book.applyVariation();
    },
    expected: { scenes: ["Ankunft: Regen.", "Abschied: Variation"], variation: "" },
  },
  {
    name: "discarding asks first",
    answers: [false, true],
    act: async (book, w) => {
      await book.discardVariation();
      w.log.push(`kept: ${w.drafts.rewrittenText.value}`);
      await book.discardVariation();
    },
    expected: {
      ...untouched,
      variation: "",
      log: [
        "confirm: Möchtest du diese KI-Variation wirklich verwerfen?",
        "kept: Variation",
        "confirm: Möchtest du diese KI-Variation wirklich verwerfen?",
      ],
    },
  },
  {
    name: "copying hands the variation or the original to the clipboard",
    act: (book) => {
      book.copyVariation();
      book.copyOriginal();
    },
    expected: { ...untouched, log: ["copied: Variation", "copied: Nebel."] },
  },
  {
    name: "title and text are edited in place",
    act: (book) => {
      book.setTitle("s1", "  Ankunft am Hafen ");
      book.setContent("s1", "Möwen.");
    },
    expected: { scenes: ["  Ankunft am Hafen : Möwen.", "Abschied: Nebel."] },
  },
  {
    name: "closing waits while a draft runs",
    act: async (book, w) => {
      w.drafts.isSceneDrafting.value = true;
      await book.closeSceneBook();
      w.drafts.isSceneDrafting.value = false;
      w.drafts.isSceneRewriting.value = true;
      await book.closeSceneBook();
    },
    expected: { ...untouched, log: [] },
  },
  {
    name: "closing saves at once",
    act: (book) => book.closeSceneBook(),
    expected: { ...untouched, open: false, log: ["saved"] },
  },
];

describe("scene book actions", () => {
  it.each(CASES)("$name", async ({ answers = [], act, expected }) => {
    const w = world();
    w.answers.push(...answers);
    await act(w.book, w);
    expect(observe(w)).toMatchObject(expected);
  });
});
