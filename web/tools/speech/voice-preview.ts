// The sentence a voice preview speaks, in the interface language.
import { pick, type LanguageTable } from "../../shell/languages";

const VOICE_PREVIEW_SENTENCES: LanguageTable<string> = {
  de: "Das ist eine kurze Stimmprobe.",
  en: "This is a short voice sample.",
  fr: "Ceci est un court test de voix.",
  es: "Esta es una breve prueba de voz.",
  it: "Questa è una breve prova vocale.",
  pl: "To jest krótka próbka głosu.",
  nl: "Dit is een korte stemtest.",
};

export function voicePreviewSentence(language: string): string {
  return pick(VOICE_PREVIEW_SENTENCES, language);
}
