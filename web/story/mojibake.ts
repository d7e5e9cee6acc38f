// Text that went through UTF-8 bytes read as Windows-1252 ("Ã¤" for "ä"), possibly more than
// once. Lore names from older files and services arrive like this.

const MAX_ROUNDS = 6;

// Windows-1252 bytes 0x80-0x9F that stand for other characters than the Latin-1 ones.
const CP1252_HIGH = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

const BYTES = new Map<string, number>();
for (let byte = 0; byte < 0x100; byte++) BYTES.set(String.fromCharCode(byte), byte);
for (let offset = 0; offset < CP1252_HIGH.length; offset++) {
  BYTES.delete(String.fromCharCode(0x80 + offset));
  BYTES.set(CP1252_HIGH.charAt(offset), 0x80 + offset);
}

const utf8 = new TextDecoder("utf-8", { fatal: true });

function reread(text: string): string | undefined {
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index++) {
    const byte = BYTES.get(text.charAt(index));
    if (byte === undefined) return undefined;
    bytes[index] = byte;
  }
  try {
    return utf8.decode(bytes);
  } catch {
    return undefined;
  }
}

export function repairMojibake(text: string): string {
  let current = text;
  for (let round = 0; round < MAX_ROUNDS; round++) {
    if (!/[^\p{ASCII}]/u.test(current)) break;
    const repaired = reread(current);
    if (repaired === undefined || repaired === current) break;
    current = repaired;
  }
  return current;
}
