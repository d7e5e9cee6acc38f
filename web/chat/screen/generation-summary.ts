import type { BaseStrings } from "../../shell/i18n";
import type { OutputMeasure } from "../../records";
import { reachedTokenLimit } from "../reply-cleaning";

// The line under a reply that says how much it used of its token limit and how it ended.

export interface GenerationSummary {
  readonly figures: string;
  readonly status: string;
  readonly limitReached: boolean;
  readonly title: string;
}

export function generationSummary(measure: OutputMeasure, ui: BaseStrings): GenerationSummary {
  const limitReached = reachedTokenLimit(measure);
  const approximate = measure.exact ? "" : "≈";
  let status = ui.responseTokensUnknown;
  if (limitReached) status = ui.responseTokensAtLimit;
  else if (measure.finishReason === "stop") status = ui.responseTokensBelowLimit;
  return {
    figures: `📤 ${approximate}${measure.outputTokens} / ${measure.maxTokens} Tokens`,
    status,
    limitReached,
    title: ui.responseTokensHint,
  };
}
