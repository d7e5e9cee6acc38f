// The AI control's part of the page's start-up and teardown.
import type { AiHooks } from "../shell/startup";
import type { AiModel } from "./ai-model";
import type { ServerControl } from "./server-control";

/** Hardware detection once, then the health poll that start-up repeats every 2,000 ms. */
export function aiStartupHooks(ai: AiModel, control: ServerControl): AiHooks {
  return {
    detectHardwareAtStartup: control.runHardwareDetection,
    pollHealth: control.pollHealth,
    cancelGeneration: ai.session.cancelGeneration,
  };
}
