import { afterEach, describe, expect, it, vi } from "vitest";
import { LARGE_TEXT_CHARS, createLargeTexts, joinedText } from "./large-texts";

afterEach(() => {
  vi.restoreAllMocks();
});

const PICTURE = `data:image/png;base64,${"A".repeat(LARGE_TEXT_CHARS)}`;

describe("a record's text cut around its large texts", () => {
  it.each([
    ["a record without a large text", { id: "c1", messages: [{ content: "Hallo" }] }],
    ["a picture in a record", { id: "c1", sceneImage: PICTURE }],
    ["the same picture twice", { sceneImage: PICTURE, checkpoints: [{ sceneImage: PICTURE }] }],
  ])("joins to the record's JSON text: %s", (_name, record) => {
    const spliced = createLargeTexts("t").encode(record);
    expect(joinedText(spliced)).toBe(JSON.stringify(record));
  });

  it("never makes a text as long as the picture while it cuts the record", () => {
    const stringify = vi.spyOn(JSON, "stringify");
    const spliced = createLargeTexts("t").encode({ id: "c1", sceneImage: PICTURE });
    const longest = Math.max(...stringify.mock.results.map(({ value }) => String(value).length));
    expect(longest).toBeLessThan(LARGE_TEXT_CHARS);
    expect(spliced.values.map((text) => text.value === PICTURE)).toEqual([true]);
  });
});
