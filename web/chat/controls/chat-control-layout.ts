import { oneOf } from "../../shell/record-helpers";

// The layouts of the tool bar and of the controls under the chat, and the compact menus those
// can open.

export const TOOLBAR_LAYOUTS = [
  "classic",
  "grouped",
  "categories",
  "focus",
  "icons",
  "composer",
] as const;
export type ToolbarLayout = (typeof TOOLBAR_LAYOUTS)[number];

export const CHAT_CONTROL_LAYOUTS = ["classic", "single", "double", "minimal"] as const;
export type ChatControlLayout = (typeof CHAT_CONTROL_LAYOUTS)[number];

export type CompactMenu = "story" | "media" | "more" | "tools";

export function parseChatControlLayout(value: unknown): ChatControlLayout {
  return oneOf(CHAT_CONTROL_LAYOUTS, value, "classic");
}

export function parseToolbarLayout(value: unknown): ToolbarLayout {
  return oneOf(TOOLBAR_LAYOUTS, value, "classic");
}
