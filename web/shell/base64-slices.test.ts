import { describe, expect, it } from "vitest";
import { BASE64_SLICE_BYTES, bytesOfBase64, dataUrlOfBytes } from "./base64-slices";

const SLICE = BASE64_SLICE_BYTES;
const picture = (length: number) => Uint8Array.from({ length }, (_, index) => (index * 7919) % 251);

function btoaOf(bytes: Uint8Array): string {
  let binary = "";
  for (let at = 0; at < bytes.length; at += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return btoa(binary);
}

/** Where two byte runs first differ, -1 for nowhere. */
function firstDifference(left: Uint8Array, right: Uint8Array): number {
  for (let at = 0; at < Math.max(left.length, right.length); at += 1) {
    if (left[at] !== right[at]) return at;
  }
  return -1;
}

describe("Base64 by slices", () => {
  // Encoding pauses between slices and around its join of them; decoding only between slices.
  it.each([
    [0, 0, 0],
    [1, 0, 0],
    [2, 0, 0],
    [3, 0, 0],
    [SLICE - 1, 0, 0],
    [SLICE, 0, 0],
    [SLICE + 1, 3, 1],
    [2 * SLICE + 2, 4, 2],
  ])(
    "encodes and decodes %s bytes like btoa, pausing %s and %s times",
    async (length, encodePauses, decodePauses) => {
      const bytes = picture(length);
      const expected = btoaOf(bytes);
      let paused = 0;
      const pause = () => {
        paused += 1;
        return Promise.resolve();
      };
      const prefix = "data:image/png;base64,";
      expect(await dataUrlOfBytes("image/png", bytes, pause)).toBe(prefix + expected);
      expect(paused).toBe(encodePauses);
      paused = 0;
      const decoded = await bytesOfBase64(prefix + expected, prefix.length, pause);
      expect(firstDifference(decoded, bytes)).toBe(-1);
      expect(paused).toBe(decodePauses);
    },
  );

  it("stops decoding where a pause fails", async () => {
    const text = btoaOf(picture(2 * SLICE));
    const stopped = new Error("view gone");
    await expect(bytesOfBase64(text, 0, () => Promise.reject(stopped))).rejects.toBe(stopped);
  });
});
