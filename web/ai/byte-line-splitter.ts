// Splits a body that arrives in byte chunks at "\n" without decoding it first: a line is handed
// on as bytes, so a line that matches what the reader expects is read from them directly, and
// only the rest is decoded. "\n" never occurs inside a UTF-8 sequence, so a line decoded alone
// gives exactly the text it has in the decoded body.

/** One line, `bytes[0..length)` without its "\n"; the bytes are only valid during the call. */
export type ByteLineHandler = (bytes: Uint8Array, length: number) => void;

const LINE_FEED = 0x0a;

export class ByteLineSplitter {
  // Every byte is copied once into the line it belongs to, in the same pass that finds the line's
  // end. The line grows by doubling, so one that spans many chunks costs its length, not its
  // length times the number of chunks.
  private line: Uint8Array = new Uint8Array(1024);
  private length = 0;

  push(chunk: Uint8Array, onLine: ByteLineHandler): void {
    let line = this.line;
    let length = this.length;
    for (let index = 0; index < chunk.length; index += 1) {
      const byte = chunk[index] as number;
      if (byte === LINE_FEED) {
        this.length = 0;
        onLine(line, length);
        length = 0;
        continue;
      }
      if (length === line.length) line = this.grow();
      line[length++] = byte;
    }
    this.length = length;
  }

  /** The end of the body: hands on its last line when it did not end with "\n". */
  finish(onLine: ByteLineHandler): void {
    const length = this.length;
    if (length === 0) return;
    this.length = 0;
    onLine(this.line, length);
  }

  private grow(): Uint8Array {
    const grown = new Uint8Array(this.line.length * 2);
    grown.set(this.line);
    this.line = grown;
    return grown;
  }
}
