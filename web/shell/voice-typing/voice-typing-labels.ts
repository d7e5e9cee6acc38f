import { pick, type LanguageTable } from "../languages";

// Windows voice typing as the first screen shows it: its name, which also heads its settings and
// its failure messages, and the composer button's tooltip. Its other texts load on first use.

export interface VoiceTypingLabels {
  readonly title: string;
  readonly composerTitle: string;
}

const VOICE_TYPING_LABELS: LanguageTable<VoiceTypingLabels> = {
  de: {
    title: "Windows-Spracheingabe",
    composerTitle: "Windows-Spracheingabe öffnen (Windows + H)",
  },
  en: {
    title: "Windows voice typing",
    composerTitle: "Open Windows voice typing (Windows + H)",
  },
  fr: {
    title: "Saisie vocale Windows",
    composerTitle: "Ouvrir la saisie vocale Windows (Windows + H)",
  },
  es: {
    title: "Dictado por voz de Windows",
    composerTitle: "Abrir el dictado por voz de Windows (Windows + H)",
  },
  it: {
    title: "Dettatura vocale di Windows",
    composerTitle: "Apri la dettatura vocale di Windows (Windows + H)",
  },
  pl: {
    title: "Pisanie głosowe Windows",
    composerTitle: "Otwórz pisanie głosowe Windows (Windows + H)",
  },
  nl: {
    title: "Windows-spraakinvoer",
    composerTitle: "Windows-spraakinvoer openen (Windows + H)",
  },
};

/** The labels in the interface language; a missing language reads German. */
export function voiceTypingLabels(language: string): VoiceTypingLabels {
  return pick(VOICE_TYPING_LABELS, language);
}
