// Renders a view into the test document and lets signal changes reach it.
import { render, type ComponentChild } from "preact";
import { act } from "preact/test-utils";

export interface Rendered {
  root: HTMLElement;
  /** Runs a change and flushes the re-render it causes. */
  update(change: () => void): void;
  button(label: string): HTMLButtonElement;
  unmount(): void;
}

export function renderView(view: ComponentChild): Rendered {
  const root = document.createElement("div");
  document.body.append(root);
  void act(() => {
    render(view, root);
  });
  return {
    root,
    update(change) {
      void act(change);
    },
    button(label) {
      const found = [...root.querySelectorAll("button")].find((b) => b.textContent === label);
      if (!found) throw new Error(`No button "${label}" in: ${root.textContent}`);
      return found;
    },
    unmount() {
      void act(() => {
        render(null, root);
      });
      root.remove();
    },
  };
}
