import type { ReadonlySignal } from "@preact/signals";
import "./fatal-screen.css";

/** The blocking screen after a start that must not go on; it has no way out but closing. */
export function FatalScreen({ text }: { text: ReadonlySignal<string> }) {
  if (text.value === "") return null;
  return (
    <div class="security-dialog-overlay fatal-screen-overlay">
      <section class="fatal-screen" role="alert">
        {text.value}
      </section>
    </div>
  );
}
