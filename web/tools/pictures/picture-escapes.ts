import type { EscapeOrder } from "../../shell/dialogs";
import type { ImageJob } from "./image-job";
import type { ImagePromptTools } from "./image-prompt-tools";

/**
 * Escape closes the translator unless it translates, and the picture dialog only while nothing
 * of it runs: a job, an automatic prompt, a translation or the memory release.
 */
export function registerPictureEscapes(
  escapeOrder: EscapeOrder,
  job: ImageJob,
  prompts: ImagePromptTools,
): () => void {
  const removeTranslator = escapeOrder.register("imagePromptTranslator", {
    isOpen: () => prompts.imagePromptTranslatorOpen.peek(),
    onEscape: prompts.closePromptTranslator,
  });
  const removeDialog = escapeOrder.register("imageGeneration", {
    isOpen: () => job.imageDialogOpen.peek(),
    onEscape: () => {
      const busy =
        job.isImageGenerating.peek() ||
        prompts.isAutoPrompting.peek() ||
        prompts.isTranslatingImagePrompt.peek() ||
        job.comfyMemoryState.peek() === "releasing";
      if (!busy) job.imageDialogOpen.value = false;
    },
  });
  return () => {
    removeTranslator();
    removeDialog();
  };
}
