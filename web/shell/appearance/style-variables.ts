import { mixRgb, parseHexColor, toHex, withAlpha, type Rgb } from "./color-mix";
import { gameShades } from "./game-shades";
import { THEME_TOKENS, type ThemeName } from "./theme-tokens";

// The variables the application container carries: the theme's tokens, the accent with the
// shades mixed from it, and the chat font. Views use the shades by name instead of mixing.

// 12, 27 and 44 are the tiles of the 2048 game.
const ACCENT_OVER_MAIN = [5, 10, 12, 15, 20, 27, 44] as const;
const ACCENT_OVER_PANEL = [8, 12, 20] as const;
const ACCENT_OVER_BORDER = [35, 50, 70] as const;
const ACCENT_GLOW = [10, 20, 30] as const;

// Accent text on the light theme is darkened towards this ink so that it stays readable.
const LIGHT_READABLE_INK: Rgb = { r: 0x0f, g: 0x17, b: 0x2a };
const LIGHT_READABLE_ACCENT_PERCENT = 35;

export type StyleVariables = Readonly<Record<`--${string}`, string>>;

function rgbOf(hex: string): Rgb {
  const rgb = parseHexColor(hex);
  if (!rgb) throw new Error(`not a six-digit colour: ${hex}`);
  return rgb;
}

/** The accent's shades for one theme; `accentColor` is "#" and six hexadecimal digits. */
export function accentVariables(theme: ThemeName, accentColor: string): StyleVariables {
  const tokens = THEME_TOKENS[theme];
  const accent = rgbOf(accentColor);
  const over = (base: string, percents: readonly number[], name: string) =>
    Object.fromEntries(
      percents.map((percent) => [
        `--accent-${name}-${percent}`,
        toHex(mixRgb(accent, rgbOf(base), percent)),
      ]),
    );
  return {
    "--accent-color": accentColor,
    "--accent-readable":
      theme === "light"
        ? toHex(mixRgb(accent, LIGHT_READABLE_INK, LIGHT_READABLE_ACCENT_PERCENT))
        : accentColor,
    ...over(tokens["--bg-main"], ACCENT_OVER_MAIN, "tint-main"),
    ...over(tokens["--bg-panel"], ACCENT_OVER_PANEL, "tint-panel"),
    ...over(tokens["--border-color"], ACCENT_OVER_BORDER, "border"),
    ...Object.fromEntries(
      ACCENT_GLOW.map((percent) => [`--accent-glow-${percent}`, withAlpha(accent, percent)]),
    ),
    ...gameShades(tokens["--bg-panel"], accentColor),
  };
}

export function appearanceVariables(
  theme: ThemeName,
  accentColor: string,
  chatFont: string,
): StyleVariables {
  return {
    ...THEME_TOKENS[theme],
    ...accentVariables(theme, accentColor),
    "--chat-font": chatFont,
  };
}
