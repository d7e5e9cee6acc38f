import { mixRgb, parseHexColor, toHex, type Rgb } from "./color-mix";

// The boards of the key-driven games mix the theme's panel and the accent with their own dark
// grounds; the window's engine cannot mix in the style sheet, so the shades are set here.

const BLACK: Rgb = { r: 0, g: 0, b: 0 };

function rgb(hex: string): Rgb {
  return parseHexColor(hex) ?? BLACK;
}

export function gameShades(panel: string, accent: string): Record<`--${string}`, string> {
  const mix = (a: string, b: string, percent: number) => toHex(mixRgb(rgb(a), rgb(b), percent));
  return {
    "--game-tetris-empty": mix(panel, "#000000", 78),
    "--game-snake-empty": mix(panel, "#122235", 74),
    "--game-sokoban-floor": mix(panel, "#172536", 78),
    "--game-sokoban-wall": mix(accent, "#273447", 27),
  };
}
