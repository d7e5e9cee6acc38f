import type { Signal } from "@preact/signals";
import type { ResumeCell } from "../../shell/resume";

// A state cell as the resume record reads and writes it.

export function signalCell<T>(cell: Signal<T>): ResumeCell<T> {
  return {
    get: () => cell.peek(),
    set: (value) => {
      cell.value = value;
    },
  };
}
