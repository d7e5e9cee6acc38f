import { describe, expect, it } from "vitest";
import { CP1252_EXTRA_BYTES, cp1252Byte, mojibakeScore, repairMojibake } from "./mojibake";

const CHARACTER_OF_BYTE = new Map(Array.from(CP1252_EXTRA_BYTES, ([char, byte]) => [byte, char]));

/** Encodes as UTF-8 and reads the bytes back as Windows-1252, `layers` times over. */
function misdecode(text: string, layers: number): string {
  let result = text;
  for (let layer = 0; layer < layers; layer += 1) {
    result = Array.from(new TextEncoder().encode(result), (byte) =>
      byte >= 0x80 && byte <= 0x9f
        ? (CHARACTER_OF_BYTE.get(byte) ?? String.fromCharCode(byte))
        : String.fromCharCode(byte),
    ).join("");
  }
  return result;
}

describe("repairMojibake", () => {
  it.each([
    ["FranÃ§ais", "Français"],
    ["ÃƒÂ©", "é"],
    ["ðŸŸ¢ KI ist einsatzbereit!", "🟢 KI ist einsatzbereit!"],
    ["château", "château"],
    ["naïve", "naïve"],
    ["Hallo ï»¿ Welt", "Hallo  Welt"],
    ["Ã", "Ã"],
    ["Ã€", "À"],
    ["Ã¼ber \uFFFD GrÃ¶ÃŸe", "über \uFFFD Größe"],
    ["plain text", "plain text"],
    ["", ""],
  ])("%j becomes %j", (broken, repaired) => {
    expect(repairMojibake(broken)).toBe(repaired);
  });

  it("takes six layers off and stops after six passes", () => {
    const text = "Grüße, 🟢 — Français";
    expect(repairMojibake(misdecode(text, 6))).toBe(text);
    expect(repairMojibake(misdecode(text, 7))).toBe(misdecode(text, 1));
  });

  it("keeps a C1 control character that no pass can remove", () => {
    // "Â" + U+0081 decodes to U+0081, which has no valid sequence around it.
    expect(repairMojibake("Â\u0081x")).toBe("\u0081x");
  });

  it("leaves a text whose whole re-decoding would not lower the score", () => {
    // U+0080 alone is a C1 control; decoding its byte on its own is invalid.
    expect(repairMojibake("a\u0080b")).toBe("a\u0080b");
  });
});

describe("mojibakeScore", () => {
  it.each([
    ["clean", 0],
    ["Ã©", 4],
    ["\u0085", 2],
    ["Ãƒ\u0081", 6],
    ["\uFFFD", 4],
  ])("%j scores %i", (text, score) => {
    expect(mojibakeScore(text)).toBe(score);
  });
});

describe("cp1252Byte", () => {
  it.each([
    ["A", 0x41],
    ["€", 0x80],
    ["\u0081", 0x81],
    ["Ÿ", 0x9f],
    ["ÿ", 0xff],
    ["Ā", undefined],
    ["🟢", undefined],
  ])("%j is byte %s", (character, byte) => {
    expect(cp1252Byte(character)).toBe(byte);
  });
});
