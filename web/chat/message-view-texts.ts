import { pick, type LanguageTable } from "../shell/languages";

// The labels of a message's own controls that the shell's string table does not hold.

export interface MessageViewTexts {
  responseVariants: string;
  previousVariant: string;
  nextVariant: string;
  close: string;
}

const MESSAGE_VIEW_TEXTS: LanguageTable<MessageViewTexts> = {
  de: {
    responseVariants: "Antwortvarianten",
    previousVariant: "Vorherige Variante",
    nextVariant: "Nächste Variante",
    close: "Schließen",
  },
  en: {
    responseVariants: "Response variants",
    previousVariant: "Previous variant",
    nextVariant: "Next variant",
    close: "Close",
  },
  fr: {
    responseVariants: "Variantes de réponse",
    previousVariant: "Variante précédente",
    nextVariant: "Variante suivante",
    close: "Fermer",
  },
  es: {
    responseVariants: "Variantes de respuesta",
    previousVariant: "Variante anterior",
    nextVariant: "Variante siguiente",
    close: "Cerrar",
  },
  it: {
    responseVariants: "Varianti di risposta",
    previousVariant: "Variante precedente",
    nextVariant: "Variante successiva",
    close: "Chiudi",
  },
  pl: {
    responseVariants: "Warianty odpowiedzi",
    previousVariant: "Poprzedni wariant",
    nextVariant: "Następny wariant",
    close: "Zamknij",
  },
  nl: {
    responseVariants: "Antwoordvarianten",
    previousVariant: "Vorige variant",
    nextVariant: "Volgende variant",
    close: "Sluiten",
  },
};

export function messageViewTexts(language: string): MessageViewTexts {
  return pick(MESSAGE_VIEW_TEXTS, language);
}
