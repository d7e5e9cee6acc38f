import { invoke } from "../bridge";
import { sleep } from "../clock";
import { VOICE_TYPING_TARGET_MISSING } from "./voice-typing-errors";

/** Windows takes the shortcut only once the focus has settled in the box. */
const SETTLE_MS = 50;

/** The text box voice typing writes into. */
export type VoiceTypingTarget = Pick<
  HTMLTextAreaElement,
  "selectionStart" | "selectionEnd" | "focus" | "setSelectionRange"
>;

/** Resolves once the page's pending view updates are drawn. */
export function afterViewUpdate(): Promise<void> {
  return new Promise((resolve) => {
    setTimeout(resolve, 0);
  });
}

function nextAnimationFrame(): Promise<void> {
  return new Promise((resolve) => {
    requestAnimationFrame(() => {
      resolve();
    });
  });
}

/**
 * Focuses the box with its caret and selection where they were, lets the page settle, then asks
 * the native side to open voice typing. Fails with an error whose text carries a code.
 */
export async function triggerVoiceTyping(textBox: VoiceTypingTarget | null): Promise<void> {
  if (!textBox) throw new Error(VOICE_TYPING_TARGET_MISSING);
  const { selectionStart, selectionEnd } = textBox;
  textBox.focus({ preventScroll: true });
  textBox.setSelectionRange(selectionStart, selectionEnd);
  await afterViewUpdate();
  await nextAnimationFrame();
  await sleep(SETTLE_MS);
  await invoke<unknown>("open_windows_voice_typing");
}
