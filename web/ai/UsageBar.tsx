import { usagePercent } from "./system-figures";

/**
 * A memory bar: the used share of the total, never wider than full, empty without a total. The
 * fill is scaled rather than resized, so its transition runs off the page's main thread: the
 * figures change with every health poll.
 */
export function UsageBar(props: { used: number; total: number; tone: "accent" | "green" }) {
  const share = usagePercent(props.used, props.total) / 100;
  return (
    <div class={`usage-bar is-${props.tone}`}>
      <div class="usage-bar-fill" style={{ transform: `scaleX(${share})` }} />
    </div>
  );
}
