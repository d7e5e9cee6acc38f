import type { Signal } from "@preact/signals";
import type { ResumeCell } from "../../shell/resume";

// A state cell as the resume record reads and writes it. Reading takes the tracked value: the
// save that follows every change watches the cells the record reads.

export function signalCell<T>(cell: Signal<T>): ResumeCell<T> {
  return {
    get: () => cell.value,
    set: (value) => {
      cell.value = value;
    },
  };
}
