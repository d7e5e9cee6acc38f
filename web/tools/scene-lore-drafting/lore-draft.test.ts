import { describe, expect, it } from "vitest";
import { buildLoreDraftPrompt, loreDraftTooThin, loreWordCount } from "./lore-draft";

/** `count` words of `size` letters each, one blank apart. */
const words = (count: number, size: number) =>
  Array.from({ length: count }, () => "w".repeat(size)).join(" ");

describe("loreDraftTooThin", () => {
  // 20 words of 6 letters: 139 characters, so at least 120 words and 500 characters.
  const shortNotes = words(20, 6);
  // 200 words of 5 letters: 1,199 characters, so at least 260 words and 1,500 characters.
  const longNotes = words(200, 5);

  it.each<[string, string, string, boolean]>([
    ["120 words, 600 characters", shortNotes, words(120, 4), false],
    ["119 words", shortNotes, words(119, 5), true],
    ["120 words under 500 characters", shortNotes, words(120, 3), true],
    ["260 words and 1,500 characters", longNotes, words(260, 5), false],
    ["259 words", longNotes, words(259, 6), true],
    ["260 words under 1,500 characters", longNotes, words(260, 4), true],
  ])("%s", (_case, notes, draft, thin) => {
    expect(loreDraftTooThin(notes, draft, "de")).toBe(thin);
  });

  it("rejects a long draft that only repeats the notes, across case and spacing", () => {
    const notes = words(300, 6);
    expect(loreDraftTooThin(notes, `  ${notes.toUpperCase().replace(/ /g, "\n ")} `, "de")).toBe(
      true,
    );
  });

  it("counts white-space separated words", () => {
    expect([loreWordCount("  "), loreWordCount(" a\tb\n c ")]).toEqual([0, 3]);
  });
});

describe("buildLoreDraftPrompt", () => {
  it("names a location's kind and puts the retry line before the notes", () => {
    const prompt = buildLoreDraftPrompt({ name: " ", category: "location" }, "  Hafen $& \n", true);
    const lines = prompt.split("\n");
    expect(lines[1]).toBe("Lore entry name: Unnamed entry");
    expect(lines[2]).toBe("Lore entry type: persistent location");
    expect(lines.at(-3)).toMatch(/^IMPORTANT RETRY:/);
    expect(lines.at(-1)).toBe("Hafen $&");
    expect(prompt).not.toContain("\n\n");
  });
});
