import type { ReadonlySignal } from "@preact/signals";
import type { AppDialogOptions } from "../dialogs";
import { triggerVoiceTyping, type VoiceTypingTarget } from "./trigger-voice-typing";
import { voiceTypingErrorText } from "./voice-typing-errors";
import { voiceTypingLabels } from "./voice-typing-labels";

export interface VoiceTypingOpenerDeps {
  readonly language: ReadonlySignal<string>;
  /** The chat input, or null while none is drawn. */
  readonly chatInput: () => VoiceTypingTarget | null;
  readonly showMessage: (message: string, options?: AppDialogOptions) => Promise<void>;
}

/** Voice typing for the chat input; a failure becomes a message box. */
export function createVoiceTypingOpener(deps: VoiceTypingOpenerDeps): () => Promise<void> {
  return async () => {
    try {
      await triggerVoiceTyping(deps.chatInput());
    } catch (error) {
      const language = deps.language.peek();
      const message = await voiceTypingErrorText(error, language);
      if (message === null) return;
      await deps.showMessage(message, { title: voiceTypingLabels(language).title, kind: "error" });
    }
  };
}
