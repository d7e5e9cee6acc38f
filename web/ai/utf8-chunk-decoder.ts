// Decodes UTF-8 that arrives in pieces, with exactly the text a streaming TextDecoder gives.
// A streaming decode call takes the engine's slow path on every piece of a long reply; here each
// piece is decoded whole, and only a character cut at its end waits for the next piece.

const BYTE_ORDER_MARK = 0xfeff;

export class Utf8ChunkDecoder {
  // Byte order marks are dropped here, only at the very start, as a streaming decoder does: a
  // decoder left to drop them would drop one at the start of every piece.
  private readonly decoder = new TextDecoder("utf-8", { ignoreBOM: true });
  private held: Uint8Array | null = null;
  private atStart = true;

  /** The text of `chunk` and of what was held before it, but for a character cut at its end. */
  decode(chunk: Uint8Array): string {
    let bytes = chunk;
    if (this.held) {
      bytes = new Uint8Array(this.held.length + chunk.length);
      bytes.set(this.held);
      bytes.set(chunk, this.held.length);
      this.held = null;
    }
    const end = completeLength(bytes);
    if (end < bytes.length) this.held = bytes.slice(end);
    return this.text(end === bytes.length ? bytes : bytes.subarray(0, end));
  }

  /** The end of the stream: a character still held is broken and shows as U+FFFD. */
  finish(): string {
    const rest = this.held;
    this.held = null;
    return rest ? this.text(rest) : "";
  }

  private text(bytes: Uint8Array): string {
    const text = this.decoder.decode(bytes);
    if (!this.atStart || text === "") return text;
    this.atStart = false;
    return text.charCodeAt(0) === BYTE_ORDER_MARK ? text.slice(1) : text;
  }
}

/**
 * The length of `bytes` without a last sequence that has fewer bytes than its lead byte asks
 * for. Cutting before a lead byte is safe: a decoder ends any unfinished sequence there anyway,
 * so the text before the cut and the text from it on decode as they would together.
 */
function completeLength(bytes: Uint8Array): number {
  const length = bytes.length;
  for (let back = 1; back <= 3 && back <= length; back++) {
    const byte = bytes[length - back] as number;
    // Continuation bytes are 10xxxxxx; anything else starts a sequence.
    if ((byte & 0xc0) === 0x80) continue;
    const needed = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
    return needed > back ? length - back : length;
  }
  return length;
}
