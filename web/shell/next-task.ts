// A turn for the page between two steps of a long piece of work: the next step runs in a task of
// its own, after the page has painted and answered what waits. A message to oneself is not held
// back as nested timers are, so many such turns in a row cost next to nothing.

/** Settles in a task of its own, as soon as the page has had its turn. */
export function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    const { port1, port2 } = new MessageChannel();
    port1.onmessage = () => {
      port1.close();
      resolve();
    };
    port2.postMessage(null);
  });
}
