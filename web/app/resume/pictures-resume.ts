import type { ResumeAdapter } from "../../shell/resume";
import type { ImageJob, ImagePromptTools } from "../../tools";
import { signalCell } from "./signal-cell";

// The picture dialog (the workspace "sd"), opened again as opening it by hand does, and the
// description typed for the prompt translator, whose dialog closes with the others.

export function picturesResume(
  job: Pick<ImageJob, "imageDialogOpen" | "openImageDialog">,
  prompts: Pick<ImagePromptTools, "promptTranslationInput">,
): ResumeAdapter {
  return {
    workspaces: {
      sd: {
        get: () => job.imageDialogOpen.value,
        set: (open) => {
          if (open) job.openImageDialog();
          else job.imageDialogOpen.value = false;
        },
      },
    },
    cells: { promptTranslationInput: signalCell(prompts.promptTranslationInput) },
  };
}
