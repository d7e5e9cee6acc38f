// The benchmarks' measures of waiting and of a run's middle figure.

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** The middle value of a run's figures (the upper middle of an even count). */
export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/**
 * Waits until `condition` (sync or async) answers true, polling every `everyMs`; fails naming
 * `what` once `deadline` (epoch milliseconds) has passed. Answers the moment it held.
 */
export async function until(condition, deadline, what, everyMs = 20) {
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`${what} did not happen`);
    await sleep(everyMs);
  }
  return Date.now();
}
