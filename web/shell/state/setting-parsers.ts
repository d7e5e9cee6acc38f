// Readers of the stored shell settings. Every one turns an unknown or malformed stored text into
// the setting's default (or keeps the current value where that is the rule); none fails.

export const UI_SCALE_MODES = ["auto", "compact", "standard", "large"] as const;
export type UiScaleMode = (typeof UI_SCALE_MODES)[number];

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

export const AUTO_LOCK_MINUTES = [0, 5, 15, 30, 60] as const;
export const DEFAULT_AUTO_LOCK_MINUTES = 15;

export const DEFAULT_ACCENT_COLOR = "#f97316";

/** The chat fonts on offer, by display name; only these stacks are ever applied. */
export const FONT_CHOICES = [
  { name: "Segoe UI", value: "'Segoe UI', Tahoma, sans-serif" },
  { name: "Arial", value: "Arial, Helvetica, sans-serif" },
  { name: "Verdana", value: "Verdana, sans-serif" },
  { name: "Georgia", value: "Georgia, serif" },
  { name: "Times New Roman", value: "'Times New Roman', Times, serif" },
  { name: "Courier New", value: "'Courier New', Courier, monospace" },
] as const;
export const DEFAULT_CHAT_FONT: string = FONT_CHOICES[0].value;

function oneOf<T extends string>(choices: readonly T[], value: unknown, fallback: T): T {
  return choices.find((choice) => choice === value) ?? fallback;
}

export function parseUiScale(value: unknown): UiScaleMode {
  return oneOf(UI_SCALE_MODES, value, "auto");
}

export function parseToolbarLayout(value: unknown): ToolbarLayout {
  return oneOf(TOOLBAR_LAYOUTS, value, "classic");
}

export function parseChatControlLayout(value: unknown): ChatControlLayout {
  return oneOf(CHAT_CONTROL_LAYOUTS, value, "classic");
}

/** A stored switch that is off unless stored as "true". */
export function onlyWhenTrue(text: string | null): boolean {
  return text === "true";
}

/** A stored switch that is on unless stored as "false". */
export function unlessFalse(text: string | null): boolean {
  return text !== "false";
}

/** 0, 5, 15, 30 or 60 minutes; anything else, an absent or empty value included, is 15. */
export function normalizeAutoLockMinutes(value: unknown): number {
  // Number(null) and Number("") are 0, which would switch the lock off for a missing value.
  const minutes =
    typeof value === "number" || (typeof value === "string" && value.trim() !== "")
      ? Number(value)
      : Number.NaN;
  return AUTO_LOCK_MINUTES.find((choice) => choice === minutes) ?? DEFAULT_AUTO_LOCK_MINUTES;
}

/** "#" and six hexadecimal digits, trimmed, letter case kept; anything else gives the fallback. */
export function normalizeAccentColor(value: unknown, fallback = DEFAULT_ACCENT_COLOR): string {
  if (typeof value !== "string") return fallback;
  const color = value.trim();
  return /^#[0-9a-f]{6}$/i.test(color) ? color : fallback;
}

/** A stored chat font is taken only when it is exactly one of the offered stacks. */
export function chatFontOr(value: unknown, current: string): string {
  return FONT_CHOICES.find((font) => font.value === value)?.value ?? current;
}
