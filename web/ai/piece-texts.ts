// A model streams its reply token by token, and the same tokens come again and again. The texts
// of recently read pieces are kept by their bytes, so a piece seen before is neither decoded nor
// made into a new string again.
import { jsonStringText } from "./json-string-bytes";

/** Slots of the table, a power of two; a piece replaces whatever had its slot. */
const SLOTS = 512;
/** Longer pieces are rarely repeated and are decoded every time. */
const MAX_KEPT_BYTES = 32;

interface KeptPiece {
  bytes: Uint8Array;
  text: string;
}

export class PieceTexts {
  private readonly kept: (KeptPiece | undefined)[] = new Array<KeptPiece | undefined>(SLOTS);

  /** The text of `bytes[start..end)`, as `jsonStringText` reads it. */
  text(bytes: Uint8Array, start: number, end: number): string {
    const length = end - start;
    if (length > MAX_KEPT_BYTES) return jsonStringText(bytes, start, end);
    let hash = length;
    for (let index = start; index < end; index += 1) {
      hash = Math.imul(hash ^ (bytes[index] as number), 0x01000193);
    }
    const slot = (hash >>> 0) % SLOTS;
    const kept = this.kept[slot];
    if (kept && sameBytes(kept.bytes, bytes, start, end)) return kept.text;
    const text = jsonStringText(bytes, start, end);
    this.kept[slot] = { bytes: bytes.slice(start, end), text };
    return text;
  }
}

function sameBytes(kept: Uint8Array, bytes: Uint8Array, start: number, end: number): boolean {
  if (kept.length !== end - start) return false;
  for (let index = 0; index < kept.length; index += 1) {
    if (kept[index] !== bytes[start + index]) return false;
  }
  return true;
}
