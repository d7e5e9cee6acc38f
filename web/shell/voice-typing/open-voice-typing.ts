import type { ReadonlySignal } from "@preact/signals";
import type { AppDialogOptions } from "../dialogs";
import { triggerVoiceTyping, type VoiceTypingTarget } from "./trigger-voice-typing";
import { voiceTypingErrorText } from "./voice-typing-errors";
import type { VoiceTypingStrings } from "./voice-typing-strings";

export interface VoiceTypingOpenerDeps {
  readonly strings: ReadonlySignal<VoiceTypingStrings>;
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
      const strings = deps.strings.peek();
      await deps.showMessage(voiceTypingErrorText(error, strings), {
        title: strings.title,
        kind: "error",
      });
    }
  };
}
