import type { ReadonlySignal } from "@preact/signals";
import type { AppDialogs } from "../../shell/dialogs";
import { languageCell } from "../../shell/i18n";
import type { Language } from "../../shell/languages";
import {
  createVoiceTypingOpener,
  createVoiceTypingTest,
  VOICE_TYPING_STRINGS,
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
  const strings = languageCell(deps.lang, VOICE_TYPING_STRINGS);
  return {
    strings,
    test: createVoiceTypingTest(strings),
    openVoiceTyping: createVoiceTypingOpener({
      strings,
      chatInput: deps.chatInput,
      showMessage: deps.showMessage,
    }),
  };
}
