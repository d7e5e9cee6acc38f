import { describe, expect, it } from "vitest";
import { RECOMMENDED_DOWNLOADS } from "../../ai";
import { helpContent } from "./help-content";

describe("the help's content by language", () => {
  it("shows the model cards and the VRAM table in English on a French page", () => {
    const french = helpContent("fr");
    const first = RECOMMENDED_DOWNLOADS[0];
    expect(french.modelCards[0]?.hardware).toBe(first?.en.hardware);
    expect(french.vramRows[0]?.gpu).toBe("e.g. GTX 1650");
    expect(helpContent("de").vramRows[0]?.gpu).toBe("z. B. GTX 1650");
  });

  it("numbers the feature sections 9 to 14 with one step per game in section 14", () => {
    const sections = helpContent("en").featureSections;
    expect(sections.map((section) => section.heading.split(".")[0])).toEqual([
      "9",
      "10",
      "11",
      "12",
      "13",
      "14",
    ]);
    expect(sections[5]?.steps).toHaveLength(10);
    expect(sections[3]?.steps[2]).toEqual({
      label: "Response style",
      text: "Balanced · Friendly · Formal and factual · Creative · Technical and precise",
    });
  });

  it("names the start profile of each catalogue row, or family detection only", () => {
    const profiles = new Set(helpContent("en").catalog.map((row) => row.profile));
    expect(profiles.size).toBeGreaterThan(1);
    expect([...profiles].every((name) => name !== "")).toBe(true);
  });
});
