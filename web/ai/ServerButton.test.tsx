import { signal } from "@preact/signals";
import { afterEach, expect, it, vi } from "vitest";
import type { KoboldStatus } from "./ai-activity";
import { ServerButton } from "./ServerButton";
import { renderView, type Rendered } from "../shell/test-support/render";

let view: Rendered;
afterEach(() => {
  view.unmount();
});

it.each([
  ["stopped", "⚙️ KI Starten", "needs-action"],
  ["loading", "⏳ KI Lädt...", ""],
  ["ready", "🛑 KI Stoppen", "running"],
  ["stopping", "🛑 Beende KI...", ""],
] as const)("reads %s as %s and is never disabled", (status, label, look) => {
  const onClick = vi.fn();
  view = renderView(
    <ServerButton
      language={signal("de")}
      koboldStatus={signal<KoboldStatus>(status)}
      onClick={onClick}
    />,
  );
  const button = view.button(label);
  expect(button.disabled).toBe(false);
  expect(button.className).toBe(`btn-icon server-button${look ? ` ${look}` : ""}`);
  button.click();
  expect(onClick).toHaveBeenCalledOnce();
});
