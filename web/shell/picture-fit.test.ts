import { describe, expect, it } from "vitest";
import { fittedSize } from "./picture-fit";

describe("fittedSize", () => {
  it.each([
    ["a wide picture by the box's width", [3072, 2730], [400, 756], [400, 355]],
    ["a tall picture by the box's height", [1000, 4000], [400, 756], [189, 756]],
    ["a picture that fits as it is", [300, 200], [400, 756], [300, 200]],
    ["a sliver to at least one pixel", [10000, 1], [400, 756], [400, 1]],
  ])("fits %s", (_, [width, height], [boxWidth, boxHeight], expected) => {
    const size = fittedSize(
      { width: width!, height: height! },
      { width: boxWidth!, height: boxHeight! },
    );
    expect([size.width, size.height]).toEqual(expected);
  });
});
