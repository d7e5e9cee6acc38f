import { describe, expect, it } from "vitest";
import { jsonTextPart, textPartCount } from "./text-parts";

const partsOf = (text: string, partChars: number) =>
  Array.from({ length: textPartCount(text, partChars) }, (_, index) =>
    jsonTextPart(text, index, partChars),
  );

describe("a text's JSON text in parts", () => {
  it.each([
    ["an empty text", "", 4],
    ["a text shorter than a part", "abc", 4],
    ["a text of exactly two parts", "abcdefgh", 4],
    ["escapes at the edges of parts", 'a"b\\\n\u0001"x\\', 3],
    ["a character of two halves across a boundary", "ab😀cd😀😀e", 3],
    ["lone halves of characters", "a\ud83d b\ude00c\ud83d", 2],
    ["a data URL", `data:image/png;base64,${"A/+".repeat(50)}`, 16],
  ])("joins to JSON.stringify's text: %s", (_name, text, partChars) => {
    const parts = partsOf(text, partChars);
    expect(parts.join("")).toBe(JSON.stringify(text));
    expect(parts).toHaveLength(textPartCount(text, partChars));
    // No part is empty or much longer than a part's characters, escapes aside.
    for (const part of parts.slice(1)) expect(part.length).toBeGreaterThan(0);
    for (const part of parts) expect(part.length).toBeLessThanOrEqual(partChars * 6 + 2);
  });
});
