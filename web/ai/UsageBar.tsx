import { usagePercent } from "./system-figures";

/** A memory bar: the used share of the total, never wider than full, empty without a total. */
export function UsageBar(props: { used: number; total: number; tone: "accent" | "green" }) {
  return (
    <div class={`usage-bar is-${props.tone}`}>
      <div class="usage-bar-fill" style={{ width: `${usagePercent(props.used, props.total)}%` }} />
    </div>
  );
}
