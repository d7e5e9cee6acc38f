import type { ReadonlySignal } from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import type { KoboldStatus } from "./ai-activity";
import { serverButtonLabel } from "./server-button";

/**
 * Starts or stops the text AI. It is never disabled (a click while a stop runs does nothing),
 * and asks for action while the server is stopped.
 */
export function ServerButton(props: {
  language: ReadonlySignal<string>;
  koboldStatus: ReadonlySignal<KoboldStatus>;
  onClick: () => void;
}) {
  const status = props.koboldStatus.value;
  const label = serverButtonLabel(status, pick(BASE_STRINGS, props.language.value));
  const look = status === "stopped" ? "needs-action" : status === "ready" ? "running" : "";
  return (
    <button type="button" class={`btn-icon server-button ${look}`.trim()} onClick={props.onClick}>
      {label}
    </button>
  );
}
