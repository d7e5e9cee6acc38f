import type { BaseStrings } from "./base-strings/base-string-keys";

/** The status line for a state of the text-AI server; any state not named waits for a model. */
export function serverStatusText(koboldStatus: string, strings: BaseStrings): string {
  switch (koboldStatus) {
    case "ready":
      return strings.sysReady;
    case "loading":
      return strings.sysLoading;
    case "stopping":
      return strings.sysStop;
    default:
      return strings.sysWait;
  }
}
