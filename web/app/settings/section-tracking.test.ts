import { describe, expect, it } from "vitest";
import { activeSectionAt, sectionScrollTarget, type SectionOffset } from "./section-tracking";
import { SETTINGS_SECTIONS } from "./settings-sections";

// Seven sections 400 px apart in a 600 px high body of 2,800 px content.
const offsetsAt = (scrollTop: number): SectionOffset[] =>
  SETTINGS_SECTIONS.map((id, index) => ({ id, offset: index * 400 - scrollTop }));
const boxAt = (scrollTop: number) => ({ scrollTop, clientHeight: 600, scrollHeight: 2800 });

describe("activeSectionAt", () => {
  it.each([
    ["the top", 0, "settings-section-security"],
    ["a heading still 49 px below the top", 351, "settings-section-security"],
    ["a heading exactly on the 48 px line", 352, "settings-section-backup"],
    ["a heading scrolled past the top", 900, "settings-section-ai"],
    ["9 px before the end", 2191, "settings-section-toolbar"],
    ["within 8 px of the end", 2192, "settings-section-appearance"],
    ["a fractional offset that rounds up onto the end line", 2191.2, "settings-section-appearance"],
  ])("at %s", (_case, scrollTop, expected) => {
    expect(activeSectionAt(boxAt(scrollTop), offsetsAt(scrollTop))).toBe(expected);
  });

  it("takes the first section when no section has reached the line", () => {
    const offsets = SETTINGS_SECTIONS.map((id, index) => ({ id, offset: 100 + index * 400 }));
    expect(activeSectionAt(boxAt(0), offsets)).toBe("settings-section-security");
  });
});

describe("sectionScrollTarget", () => {
  it.each([
    [0, 800, 788],
    [500, 300, 788],
    [500, -300, 188],
    [0, 5, 0],
  ])("from %i to a section %i px below the top", (scrollTop, offset, expected) => {
    expect(sectionScrollTarget(scrollTop, offset)).toBe(expected);
  });
});
