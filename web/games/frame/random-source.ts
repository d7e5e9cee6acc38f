// The games draw every random number from an injected source, so their rules can be tested
// with fixed sequences; the views hand them Math.random.

export type RandomSource = () => number;

/** A whole number from 0 to `count` − 1, from a draw in [0, 1). */
export function randomIndex(random: RandomSource, count: number): number {
  return Math.min(count - 1, Math.floor(random() * count));
}

/** A shuffled copy: for each position from the last down to 1, a swap with one at or before it. */
export function shuffled<T>(items: readonly T[], random: RandomSource): T[] {
  const result = [...items];
  for (let i = result.length - 1; i > 0; i -= 1) {
    const j = randomIndex(random, i + 1);
    const kept = result[i] as T;
    result[i] = result[j] as T;
    result[j] = kept;
  }
  return result;
}

/** Minutes and seconds played, each with at least two digits: 100 minutes read "100:00". */
export function formatPlayTime(totalSeconds: number): string {
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${pad(Math.floor(totalSeconds / 60))}:${pad(totalSeconds % 60)}`;
}
