// Colour mixing in sRGB, as the style sheet would write it with color-mix(): the window's
// engine predates that function, so the mixed shades are computed here and set as variables.

export interface Rgb {
  readonly r: number;
  readonly g: number;
  readonly b: number;
}

/** "#rrggbb" in either case, else null. */
export function parseHexColor(text: string): Rgb | null {
  const match = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(text.trim());
  if (!match) return null;
  const [, r = "", g = "", b = ""] = match;
  return { r: parseInt(r, 16), g: parseInt(g, 16), b: parseInt(b, 16) };
}

function channelHex(value: number): string {
  return Math.round(value).toString(16).padStart(2, "0");
}

export function toHex({ r, g, b }: Rgb): string {
  return `#${channelHex(r)}${channelHex(g)}${channelHex(b)}`;
}

/** `color-mix(in srgb, a percent%, b)` for two opaque colours. */
export function mixRgb(a: Rgb, b: Rgb, percent: number): Rgb {
  const weight = percent / 100;
  const mix = (x: number, y: number) => x * weight + y * (1 - weight);
  return { r: mix(a.r, b.r), g: mix(a.g, b.g), b: mix(a.b, b.b) };
}

/** `color-mix(in srgb, color percent%, transparent)`: the colour itself at that opacity. */
export function withAlpha({ r, g, b }: Rgb, percent: number): string {
  return `rgba(${Math.round(r)}, ${Math.round(g)}, ${Math.round(b)}, ${percent / 100})`;
}
