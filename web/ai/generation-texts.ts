// The texts of the generation readouts, German for a German page and English otherwise.
import { germanOrEnglish } from "./german-or-english";
import type { GenerationPhase } from "./generation-session";

const PHASE_LABELS: Record<GenerationPhase, { de: string; en: string }> = {
  idle: { de: "Bereit", en: "Ready" },
  connecting: { de: "Anfrage wird vorbereitet", en: "Preparing request" },
  processing: {
    de: "Koboldcpp verarbeitet Kontext – warte auf ersten Token",
    en: "Koboldcpp is processing context – waiting for first token",
  },
  streaming: { de: "Antwort wird erzeugt", en: "Generating response" },
  finishing: { de: "Antwort wird abgeschlossen", en: "Finishing response" },
  cancelled: { de: "Wird abgebrochen", en: "Cancelling" },
};

export function generationPhaseLabel(phase: GenerationPhase, language: string): string {
  return germanOrEnglish(language, PHASE_LABELS[phase]);
}

/** Shown as the author of a running reply whose speaker has no name. */
export const DEFAULT_SPEAKER = "KI";

export const GENERATION_TEXTS = {
  checkingPrivate: {
    de: "ZANTO prüft die fertige Antwort auf private Gedankenbezüge …",
    en: "ZANTO is checking the completed response for references to private thoughts …",
  },
  heldForStoryline: {
    de: "Die Antwort ist fertig und wird bis zum Abschluss der Handlungsaktualisierung zurückgehalten …",
    en: "The reply is ready and held until the storyline update finishes …",
  },
  appearsWhenComplete: {
    de: "Die Antwort wird erzeugt und nach Fertigstellung vollständig eingeblendet …",
    en: "The response is being generated and will appear when complete …",
  },
  requestSent: {
    de: "Anfrage an Koboldcpp gesendet. Kontext, Chat und Lore werden verarbeitet …",
    en: "Request sent to Koboldcpp. Context, chat, and lore are being processed …",
  },
  waitNote: {
    de: "Die Wartezeit vor dem ersten Token ist Rechenzeit, keine Netzwerkdauer.",
    en: "Time before the first token is processing time, not network connection time.",
  },
  cancel: { de: "■ Abbrechen", en: "■ Cancel" },
  cancelGeneration: { de: "■ Generierung abbrechen", en: "■ Cancel generation" },
  monitorHeading: { de: "LAUFENDE GENERIERUNG", en: "ACTIVE GENERATION" },
  elapsedHint: { de: "Verstrichene Zeit", en: "Elapsed time" },
  input: { de: " Eingabe", en: " input" },
  inputHint: {
    de: "Geschätzte Eingabetokens aus System-Prompt, Chat und Lore",
    en: "Estimated input tokens from system prompt, chat, and lore",
  },
  output: { de: " Ausgabe", en: " output" },
  outputHint: { de: "Empfangene Ausgabetokens", en: "Received output tokens" },
  speedHint: { de: "Durchschnittliche Erzeugungsrate", en: "Average generation rate" },
  firstToken: { de: "1. Token", en: "first token" },
  firstTokenHint: { de: "Zeit bis zum ersten Ausgabetoken", en: "Time to first output token" },
  speaking: { de: "spricht", en: "speaking" },
  speechWaiting: { de: "wartet", en: "waiting" },
  queued: { de: " in Warteschlange", en: " queued" },
} as const;

export type GenerationTextKey = keyof typeof GENERATION_TEXTS;

export function generationText(key: GenerationTextKey, language: string): string {
  return germanOrEnglish(language, GENERATION_TEXTS[key]);
}
