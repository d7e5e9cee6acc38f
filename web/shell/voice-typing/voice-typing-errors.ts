import type { VoiceTypingStrings } from "./voice-typing-strings";

/** The code of a voice typing request without a text box to type into. */
export const VOICE_TYPING_TARGET_MISSING = "VOICE_TYPING_TARGET_MISSING";

const CODES: readonly (readonly [string, keyof VoiceTypingStrings])[] = [
  ["VOICE_TYPING_KEYS_HELD", "keysHeld"],
  ["VOICE_TYPING_INPUT_BLOCKED", "inputBlocked"],
  ["VOICE_TYPING_WINDOWS_ONLY", "windowsOnly"],
];

/** The user's text for a failed voice typing request, by the code its error carries. */
export function voiceTypingErrorText(error: unknown, strings: VoiceTypingStrings): string {
  const text = error instanceof Error ? error.message : String(error);
  const known = CODES.find(([code]) => text.includes(code));
  return strings[known ? known[1] : "unknownError"];
}
