// Which cut sentences become spoken segments of a stream, and with which voice.
import { cleanSpeechText } from "./speech-text";
import type { SpeechRole } from "./sentence-splitter";

export interface SpeechSegment {
  text: string;
  role: SpeechRole;
}

/** The voices of one stream; narration is spoken only with a narrator voice. */
export interface StreamVoices {
  character: string;
  narrator: string;
  narratorEnabled: boolean;
}

const SPEAKABLE = /[\p{L}\p{N}]/u;

export function streamSegment(
  text: string,
  role: SpeechRole,
  voices: StreamVoices,
): SpeechSegment | null {
  const cleaned = cleanSpeechText(text);
  if (cleaned === "" || !SPEAKABLE.test(cleaned)) return null;
  if (role === "narrator" && !voices.narratorEnabled) return null;
  if (segmentVoice(role, voices).trim() === "") return null;
  return { text: cleaned, role };
}

export function segmentVoice(role: SpeechRole, voices: StreamVoices): string {
  return role === "narrator" ? voices.narrator : voices.character;
}
