import { describe, expect, it } from "vitest";
import { cleanSpeechText, extractSpokenDialogue } from "./speech-text";

describe("extractSpokenDialogue", () => {
  it.each([
    ["She nods. No words.", ""],
    ['He says "Come *here*,   now." and leaves.', "Come here, now."],
    ['"One" and "two"', "One\ntwo"],
    ['„Eins“ „zwei” „drei"', "Eins\nzwei\ndrei"],
    ["“a” «b» »c« ‹d› ›e‹", "a\nb\nc\nd\ne"],
    ["”not a quote” at all", ""],
    ['Open "and never closed, to the end', "and never closed, to the end"],
    ['Empty "" and "  * " kept out', ""],
  ])("%s", (text, spoken) => {
    expect(extractSpokenDialogue(text)).toBe(spoken);
  });

  it("cleans markers, stars and white space", () => {
    expect(cleanSpeechText("  *Hello*\n\n  there  ")).toBe("Hello there");
  });
});
