import { partOnFirstUse } from "../on-first-use";
import { pick } from "../languages";
import type { VoiceTypingStrings } from "./voice-typing-strings";

/** The code of a voice typing request without a text box to type into. */
export const VOICE_TYPING_TARGET_MISSING = "VOICE_TYPING_TARGET_MISSING";

const CODES: readonly (readonly [string, keyof VoiceTypingStrings])[] = [
  ["VOICE_TYPING_KEYS_HELD", "keysHeld"],
  ["VOICE_TYPING_INPUT_BLOCKED", "inputBlocked"],
  ["VOICE_TYPING_WINDOWS_ONLY", "windowsOnly"],
];

/** The failure messages come with the settings' texts, which load on the first failure. */
const voiceTypingTexts = partOnFirstUse(() => import("./voice-typing-strings"));

/**
 * The user's text for a failed voice typing request, by the code its error carries, in the
 * interface language; null when the texts could not be loaded.
 */
export async function voiceTypingErrorText(
  error: unknown,
  language: string,
): Promise<string | null> {
  await voiceTypingTexts.load();
  const texts = voiceTypingTexts.module.peek();
  if (texts === null) return null;
  const text = error instanceof Error ? error.message : String(error);
  const known = CODES.find(([code]) => text.includes(code));
  return pick(texts.VOICE_TYPING_STRINGS, language)[known ? known[1] : "unknownError"];
}
