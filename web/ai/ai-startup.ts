// The AI control's part of the page's start-up and teardown.
import type { AiModel } from "./ai-model";
import type { ServerControl } from "./server-control";

/** What start-up and close call on the AI control. */
export interface AiHooks {
  detectHardwareAtStartup: () => Promise<void>;
  /** One round of the health poll; never fails. */
  pollHealth: () => Promise<void>;
  cancelGeneration: () => void;
}

/** Hardware detection once, then the health poll that start-up repeats every 2,000 ms. */
export function aiStartupHooks(ai: AiModel, control: ServerControl): AiHooks {
  return {
    detectHardwareAtStartup: control.runHardwareDetection,
    pollHealth: control.pollHealth,
    cancelGeneration: ai.session.cancelGeneration,
  };
}
