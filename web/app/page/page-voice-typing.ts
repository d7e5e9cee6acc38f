import type { ReadonlySignal } from "@preact/signals";
import type { AppDialogs } from "../../shell/dialogs";
import type { Language } from "../../shell/languages";
import {
  createVoiceTypingOpener,
  createVoiceTypingTest,
  type VoiceTypingTarget,
} from "../../shell/voice-typing";

export interface PageVoiceTypingDeps {
  readonly lang: ReadonlySignal<Language>;
  readonly showMessage: AppDialogs["showMessage"];
  readonly chatInput: () => VoiceTypingTarget | null;
}

export type PageVoiceTyping = ReturnType<typeof createPageVoiceTyping>;

/** Voice typing for the chat input and the settings' function test, which lives with the page. */
export function createPageVoiceTyping(deps: PageVoiceTypingDeps) {
  return {
    test: createVoiceTypingTest(deps.lang),
    openVoiceTyping: createVoiceTypingOpener({
      language: deps.lang,
      chatInput: deps.chatInput,
      showMessage: deps.showMessage,
    }),
  };
}
