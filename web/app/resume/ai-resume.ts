import type { AiModel } from "../../ai";
import type { ResumeAdapter } from "../../shell/resume";
import { signalCell } from "./signal-cell";

// The AI control's drafts: the model directory's search text and the configuration's profile mode.

export function aiResume(ai: AiModel): ResumeAdapter {
  return {
    cells: {
      modelCatalogQuery: {
        get: () => ai.loadedModel.modelCatalogQuery.value,
        set: ai.loadedModel.setModelCatalogQuery,
      },
      aiProfileModeDraft: signalCell(ai.sampling.aiProfileModeDraft),
    },
  };
}
