import type { BaseStrings } from "../../shell/i18n";
import type { ToolbarLayout } from "./chat-control-layout";
import type { ToolbarLayoutStrings } from "./toolbar-layout-string-keys";

// The tools of the chat's control area: one action each, grouped in three sections. The tool
// bar lays them out by design; the compact composer lists the same actions in its menus.

export const TOOL_SECTIONS = ["story", "output", "app"] as const;
export type ToolSection = (typeof TOOL_SECTIONS)[number];

export const TOOL_ACTIONS = [
  { id: "loadScene", section: "story" },
  { id: "storyline", section: "story" },
  { id: "sceneBook", section: "story" },
  { id: "theater", section: "story" },
  { id: "speech", section: "output" },
  { id: "image", section: "output" },
  { id: "games", section: "app" },
  { id: "help", section: "app" },
  { id: "parameters", section: "app" },
  { id: "settings", section: "app" },
] as const satisfies readonly { id: string; section: ToolSection }[];

export type ToolActionId = (typeof TOOL_ACTIONS)[number]["id"];

/** What the "focus" design shows while its More area is closed. */
export const FOCUS_ACTIONS: readonly ToolActionId[] = ["storyline", "image"];

/** The theater's name is the same in every language. */
const THEATER_LABEL = "🎭 KI-Theater";
const THEATER_TITLE = "KI-Theater";

export interface ToolLabel {
  /** Shown in every design but "icons"; also the title unless `title` says otherwise. */
  readonly label: string;
  /** Shown in the "icons" design only. */
  readonly shortLabel: string;
  readonly title: string;
}

export interface ToolLabelTexts {
  readonly ui: BaseStrings;
  readonly toolbar: ToolbarLayoutStrings;
  /** The story-so-far texts' `toolbar` label. */
  readonly storylineLabel: string;
}

export function toolLabel(id: ToolActionId, texts: ToolLabelTexts): ToolLabel {
  const { ui, toolbar } = texts;
  const full = (label: string, shortLabel: string): ToolLabel => ({
    label,
    shortLabel,
    title: label,
  });
  switch (id) {
    case "loadScene":
      return full(ui.loadSceneBtn, `📁 ${toolbar.shortScene}`);
    case "storyline":
      return full(texts.storylineLabel, `📜 ${toolbar.shortStoryline}`);
    case "sceneBook":
      return full(ui.sceneBookBtn, `📖 ${toolbar.shortBook}`);
    case "theater":
      return {
        label: THEATER_LABEL,
        shortLabel: `🎭 ${toolbar.shortTheater}`,
        title: THEATER_TITLE,
      };
    case "speech":
      return full(ui.ttsBtn, "🔊 TTS");
    case "image":
      return full(ui.genImgBtn, `🎨 ${toolbar.shortImage}`);
    case "games":
      return full(toolbar.shortGames, `▦ ${toolbar.shortGames}`);
    case "help":
      return full(ui.helpBtn, `❓ ${toolbar.shortHelp}`);
    case "parameters":
      return full(ui.paramBtn, `🎛️ ${toolbar.shortParameters}`);
    case "settings":
      return full(ui.settingsBtn, `⚙️ ${toolbar.shortSettings}`);
  }
}

export interface ToolbarView {
  readonly layout: ToolbarLayout;
  readonly category: ToolSection;
  readonly moreOpen: boolean;
  /** The story-so-far tool exists only for chats that keep a story: not for free chats. */
  readonly isFreeChat: boolean;
}

function isShownInDesign(id: ToolActionId, section: ToolSection, view: ToolbarView): boolean {
  switch (view.layout) {
    case "categories":
      return section === view.category;
    case "focus":
      return view.moreOpen || FOCUS_ACTIONS.includes(id);
    case "composer":
      return view.moreOpen;
    case "classic":
    case "grouped":
    case "icons":
      return true;
  }
}

export interface ToolbarSection {
  readonly section: ToolSection;
  readonly actions: readonly ToolActionId[];
}

/** The sections in order with the actions the design shows now; empty sections are left out. */
export function visibleToolSections(view: ToolbarView): ToolbarSection[] {
  return TOOL_SECTIONS.map((section) => ({
    section,
    actions: TOOL_ACTIONS.filter(
      (action) =>
        action.section === section &&
        !(action.id === "storyline" && view.isFreeChat) &&
        isShownInDesign(action.id, section, view),
    ).map((action) => action.id),
  })).filter((entry) => entry.actions.length > 0);
}

export function hasCategoryTabs(layout: ToolbarLayout): boolean {
  return layout === "categories";
}

export function hasMoreButton(layout: ToolbarLayout): boolean {
  return layout === "focus" || layout === "composer";
}

/** Any value but a known section restores as "story". */
export function parseToolbarCategory(value: unknown): ToolSection {
  return TOOL_SECTIONS.find((section) => section === value) ?? "story";
}

export type StatusDot = "green" | "red" | "grey";

export function speechDot(speechEnabled: boolean, speechServerReady: boolean): StatusDot {
  if (!speechEnabled) return "grey";
  return speechServerReady ? "green" : "red";
}

export function imageDot(imageServerReady: boolean): StatusDot {
  return imageServerReady ? "green" : "red";
}
