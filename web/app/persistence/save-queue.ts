import type { EncodedEntry } from "../state";

// Batch writes go out one after another, each with the entries of its own moment. A failed
// write is its caller's failure; the queue itself goes on with the next one.

export type EnqueueWrite = (entries: EncodedEntry[]) => Promise<void>;

export function createSaveQueue(write: (entries: EncodedEntry[]) => Promise<void>): EnqueueWrite {
  let tail: Promise<void> = Promise.resolve();
  return (entries) => {
    const done = tail.then(() => write(entries));
    tail = done.catch((error: unknown) => {
      console.error("State save queue failed:", error);
    });
    return done;
  };
}
