// What of the picture dialog survives a restart: whether it was open (the workspace "sd") and
// the description typed for the prompt translator. The translator itself reopens closed.
import { cutText } from "../../shell/record-helpers";
import type { ImageJob } from "./image-job";
import { TRANSLATION_INPUT_MAX_CHARS, type ImagePromptTools } from "./image-prompt-tools";

export const PICTURE_WORKSPACE = "sd";

export interface PictureResume {
  /** The picture dialog is open; the resume state names it as the workspace "sd" when no view ranked before it is open. */
  imageDialogOpen: boolean;
  promptTranslationInput: string;
}

export function buildPictureResume(
  job: Pick<ImageJob, "imageDialogOpen">,
  prompts: Pick<ImagePromptTools, "promptTranslationInput">,
): PictureResume {
  return {
    imageDialogOpen: job.imageDialogOpen.peek(),
    promptTranslationInput: cutText(
      prompts.promptTranslationInput.peek(),
      TRANSLATION_INPUT_MAX_CHARS,
    ),
  };
}

/** `workspace` is the saved open workspace; anything not a text counts as none. */
export function applyPictureResume(
  job: Pick<ImageJob, "openImageDialog">,
  prompts: Pick<ImagePromptTools, "promptTranslationInput">,
  saved: { workspace: unknown; promptTranslationInput: unknown },
): void {
  if (typeof saved.promptTranslationInput === "string") {
    prompts.promptTranslationInput.value = cutText(
      saved.promptTranslationInput,
      TRANSLATION_INPUT_MAX_CHARS,
    );
  }
  if (saved.workspace === PICTURE_WORKSPACE) job.openImageDialog();
}
