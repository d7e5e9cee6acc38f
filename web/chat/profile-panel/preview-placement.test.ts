import { describe, expect, it } from "vitest";
import { placeProfilePreview } from "./preview-placement";

describe("placeProfilePreview", () => {
  it.each([
    ["beside the entry with room to spare", [100, 300], [1600, 1000], [312, 96, 440, 360]],
    ["narrowed to end exactly at the margin", [100, 1200], [1600, 1000], [1212, 96, 376, 360]],
    ["moved left at the right margin", [100, 1400], [1600, 1000], [1308, 96, 280, 360]],
    ["raised to keep its height in the window", [900, 300], [1600, 1000], [312, 628, 440, 360]],
    ["kept below the top margin", [4, 300], [1600, 1000], [312, 12, 440, 360]],
    ["at its minimum in a tiny window", [5, 100], [300, 150], [12, 12, 280, 180]],
  ] as const)("%s", (_case, [top, right], [width, height], expected) => {
    const placed = placeProfilePreview({ top, right }, { width, height });
    expect([placed.left, placed.top, placed.width, placed.maxHeight]).toEqual(expected);
  });
});
