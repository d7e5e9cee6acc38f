import { signal, type Signal } from "@preact/signals";

// A dialog tool's source and result, kept from one opening to the next and in the resume
// record. The page makes them at start-up, before the tool's own code has loaded.

export interface ToolTexts {
  readonly source: Signal<string>;
  readonly result: Signal<string>;
}

export function createToolTexts(): ToolTexts {
  return { source: signal(""), result: signal("") };
}
