// Whatever reaches the store goes out one call after another: the batch writes, each with the
// entries of its own moment, and the record texts sent ahead of them, which the native side drops
// again with a write that leaves them out. A failed call is its caller's failure; the queue
// itself goes on with the next one.

export type EnqueueStoreCall = (call: () => Promise<void>) => Promise<void>;

export function createSaveQueue(): EnqueueStoreCall {
  let tail: Promise<void> = Promise.resolve();
  return (call) => {
    const done = tail.then(call);
    tail = done.catch((error: unknown) => {
      console.error("State save queue failed:", error);
    });
    return done;
  };
}
