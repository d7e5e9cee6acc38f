import { describe, expect, it } from "vitest";
import { LANGUAGE_CODES } from "../languages";
import { formatTimestamp, localeTag, lowerCaseIn } from "./locale";

describe("localeTag", () => {
  it.each([
    ["de", "de-DE"],
    ["en", "en-GB"],
    ["fr", "fr-FR"],
    ["es", "es-ES"],
    ["it", "it-IT"],
    ["pl", "pl-PL"],
    ["nl", "nl-NL"],
    ["xx", "de-DE"],
    ["", "de-DE"],
    ["toString", "de-DE"],
  ])("%s → %s", (code, tag) => {
    expect(localeTag(code)).toBe(tag);
  });
});

describe("lowerCaseIn", () => {
  // Dotted and dotless i, a final sigma, a ligature and German letters: where locales differ.
  const text = "İSTANBUL Iğdır ΟΔΟΣ ΣΑΣ ﬁ STRASSE Ärger ẞ Ĩ J̃";

  it.each([...LANGUAGE_CODES, "xx"])("%s lowers as its locale does", (code) => {
    expect(lowerCaseIn(text, code)).toBe(text.toLocaleLowerCase(localeTag(code)));
  });
});

describe("formatTimestamp", () => {
  // 9:05 on 3 February 2025, local time: single digits show whether hour and day lead.
  const at = new Date(2025, 1, 3, 9, 5);
  // How chat records read a time stamp back: hour, minute, then day, month and year.
  const readBack = /^(\d{2}):(\d{2}) – (\d{1,2})[./-](\d{1,2})[./-](\d{4})$/;

  it.each(LANGUAGE_CODES)("%s is read back as the same moment", (code) => {
    const match = readBack.exec(formatTimestamp(code, at));
    expect(match?.slice(1).map(Number)).toEqual([9, 5, 3, 2, 2025]);
  });

  it("writes the German form", () => {
    expect(formatTimestamp("de", at)).toBe("09:05 – 3.2.2025");
  });
});
