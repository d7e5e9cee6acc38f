import { describe, expect, it } from "vitest";
import { BASE_STRINGS_DE, BASE_STRINGS_EN } from "../../shell/i18n";
import type { ToolbarLayout } from "./chat-control-layout";
import {
  imageDot,
  parseToolbarCategory,
  speechDot,
  toolLabel,
  visibleToolSections,
  type ToolbarView,
  type ToolSection,
} from "./tool-actions";
import { TOOLBAR_LAYOUT_STRINGS } from "./toolbar-layout-strings";

const view = (overrides: Partial<ToolbarView>): ToolbarView => ({
  layout: "classic",
  category: "story",
  moreOpen: false,
  isFreeChat: false,
  ...overrides,
});

const shown = (overrides: Partial<ToolbarView>) =>
  visibleToolSections(view(overrides)).flatMap(({ actions }) => actions);

const ALL = [
  "loadScene",
  "storyline",
  "sceneBook",
  "theater",
  "speech",
  "image",
  "games",
  "help",
  "parameters",
  "settings",
];

describe("visibleToolSections", () => {
  it.each<[string, Partial<ToolbarView>, string[]]>([
    ["classic shows every tool in table order", { layout: "classic" }, ALL],
    ["grouped shows every tool", { layout: "grouped" }, ALL],
    ["icons shows every tool", { layout: "icons" }, ALL],
    [
      "categories shows the selected one",
      { layout: "categories", category: "output" },
      ["speech", "image"],
    ],
    ["focus shows the two focus tools", { layout: "focus" }, ["storyline", "image"]],
    ["focus with More open shows all", { layout: "focus", moreOpen: true }, ALL],
    ["focus in a free chat keeps only the image", { layout: "focus", isFreeChat: true }, ["image"]],
    ["composer hides everything until More", { layout: "composer" }, []],
    ["composer with More open shows all", { layout: "composer", moreOpen: true }, ALL],
    [
      "a free chat has no story-so-far tool",
      { layout: "classic", isFreeChat: true },
      ALL.filter((id) => id !== "storyline"),
    ],
  ])("%s", (_case, overrides, expected) => {
    expect(shown(overrides)).toEqual(expected);
  });

  it("leaves out sections with nothing to show", () => {
    const sections = visibleToolSections(view({ layout: "focus" })).map((s) => s.section);
    expect(sections).toEqual<ToolSection[]>(["story", "output"]);
  });

  it.each<ToolbarLayout>(["classic", "grouped", "icons"])(
    "ignores a stale category in %s",
    (layout) => {
      expect(shown({ layout, category: "app" })).toEqual(ALL);
    },
  );
});

describe("toolLabel", () => {
  const texts = (lang: "de" | "en") => ({
    ui: lang === "de" ? BASE_STRINGS_DE : BASE_STRINGS_EN,
    toolbar: TOOLBAR_LAYOUT_STRINGS[lang],
    storylineLabel: lang === "de" ? "📜 Bisherige Handlung" : "📜 Story so far",
  });

  it.each([
    ["loadScene", "en", "📁 Load Scenery", "📁 Scene", "📁 Load Scenery"],
    ["storyline", "de", "📜 Bisherige Handlung", "📜 Handlung", "📜 Bisherige Handlung"],
    ["theater", "en", "🎭 KI-Theater", "🎭 Theater", "KI-Theater"],
    ["speech", "de", "🔊 TTS", "🔊 TTS", "🔊 TTS"],
    ["games", "en", "Games", "▦ Games", "Games"],
    ["help", "de", "❓ Hilfe & Setup", "❓ Hilfe", "❓ Hilfe & Setup"],
    ["settings", "en", "⚙️ Settings", "⚙️ Settings", "⚙️ Settings"],
  ] as const)("%s in %s", (id, lang, label, shortLabel, title) => {
    expect(toolLabel(id, texts(lang))).toEqual({ label, shortLabel, title });
  });
});

describe("status dots", () => {
  it.each([
    [true, true, "green"],
    [true, false, "red"],
    [false, true, "grey"],
    [false, false, "grey"],
  ] as const)("speech enabled %s, server ready %s", (enabled, ready, dot) => {
    expect(speechDot(enabled, ready)).toBe(dot);
  });

  it("shows the picture server's answer", () => {
    expect([imageDot(true), imageDot(false)]).toEqual(["green", "red"]);
  });
});

it.each([
  ["story", "story"],
  ["app", "app"],
  ["tools", "story"],
  [undefined, "story"],
])("restores the category %j as %j", (value, expected) => {
  expect(parseToolbarCategory(value)).toBe(expected);
});
