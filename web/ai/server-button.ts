// The start/stop button's label for each state of the text-AI server.
import type { BaseStrings } from "../shell/i18n";
import type { KoboldStatus } from "./ai-activity";

export function serverButtonLabel(status: KoboldStatus, strings: BaseStrings): string {
  switch (status) {
    case "loading":
      return strings.loadingAiBtn;
    case "ready":
      return strings.stopAiBtn;
    case "stopping":
      return strings.stoppingAiBtn;
    default:
      return strings.startAiBtn;
  }
}
