// Tiny WAV files for the fake speech server: 8 kHz, 8-bit mono silence of a given length.

const SAMPLE_RATE = 8_000;

export function wavHeader(dataBytes: number): Buffer {
  const header = Buffer.alloc(44);
  header.write("RIFF", 0, "ascii");
  header.writeUInt32LE(36 + dataBytes, 4);
  header.write("WAVE", 8, "ascii");
  header.write("fmt ", 12, "ascii");
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // mono
  header.writeUInt32LE(SAMPLE_RATE, 24);
  header.writeUInt32LE(SAMPLE_RATE, 28);
  header.writeUInt16LE(1, 32);
  header.writeUInt16LE(8, 34);
  header.write("data", 36, "ascii");
  header.writeUInt32LE(dataBytes, 40);
  return header;
}

/** Silence of `ms` milliseconds: 8-bit PCM is silent at 128. */
export function silence(ms: number): Buffer {
  return Buffer.alloc(Math.round((SAMPLE_RATE * ms) / 1000), 128);
}

export function wavFile(ms: number): Buffer {
  const samples = silence(ms);
  return Buffer.concat([wavHeader(samples.length), samples]);
}

export const SHORT_WAV = wavFile(200);
export const SECOND_WAV = wavFile(1_000);
export const LONG_WAV = wavFile(5_000);
export const GARBAGE_AUDIO = Buffer.from("this is not audio at all", "ascii");
