import { oneOf } from "../record-helpers";

// Readers of the stored appearance settings. Every one turns an unknown or malformed stored text
// into the setting's default (or keeps the current value where that is the rule); none fails.

export const UI_SCALE_MODES = ["auto", "compact", "standard", "large"] as const;
export type UiScaleMode = (typeof UI_SCALE_MODES)[number];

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

export function parseUiScale(value: unknown): UiScaleMode {
  return oneOf(UI_SCALE_MODES, value, "auto");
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
