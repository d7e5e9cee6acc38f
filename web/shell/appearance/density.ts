// The interface size. A manual choice is kept as it is; "auto" picks compact on screens where
// the standard size would crowd the three columns. Sizes are CSS pixels, so the display scaling
// is already divided out of them.

export const UI_DENSITIES = ["compact", "standard", "large"] as const;
export type UiDensity = (typeof UI_DENSITIES)[number];

/** The document root's font size per density; every rem of the style sheet follows it. */
export const DENSITY_ROOT_FONT_PX: Readonly<Record<UiDensity, number>> = {
  compact: 14,
  standard: 16,
  large: 18,
};

const COMPACT_MAX_WIDTH = 2100;
const COMPACT_MAX_HEIGHT = 1200;
// A scaled display renders the same CSS pixels larger, so compact stays a little longer there.
const SCALED_DISPLAY_FROM = 1.15;
const SCALED_COMPACT_MAX_WIDTH = 2300;
const SCALED_COMPACT_MAX_HEIGHT = 1350;

export function resolveUiDensity(
  mode: string,
  width: number,
  height: number,
  scale: number,
): UiDensity {
  if (mode === "compact" || mode === "standard" || mode === "large") return mode;
  const crowded = width <= COMPACT_MAX_WIDTH || height <= COMPACT_MAX_HEIGHT;
  const crowdedWhenScaled =
    scale >= SCALED_DISPLAY_FROM &&
    (width <= SCALED_COMPACT_MAX_WIDTH || height <= SCALED_COMPACT_MAX_HEIGHT);
  return crowded || crowdedWhenScaled ? "compact" : "standard";
}
