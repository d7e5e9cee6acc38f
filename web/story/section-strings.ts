import { fillPlaceholders } from "../shell/i18n";
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// Why a section could not become part of the story. `{start}` and `{end}` are message numbers,
// `{reason}` the English name of the failed check.

interface SectionStrings {
  readonly sectionFailed: string;
  readonly longMessage: string;
}

const SECTION_STRINGS: EnglishBackedTable<SectionStrings> = {
  de: {
    sectionFailed:
      "Der Chatabschnitt mit den Nachrichten {start} bis {end} konnte nicht zuverlässig ausgewertet werden ({reason}). Die vorhandene Handlung bleibt unverändert.",
    longMessage:
      "Ein einzelner älterer Chatbeitrag passt zusammen mit Zusammenfassung und Antwortbudget nicht in das verfügbare Kontextfenster. Erhöhe das Kontextfenster oder kürze beziehungsweise teile den Beitrag.",
  },
  en: {
    sectionFailed:
      "The chat section containing messages {start} to {end} could not be analysed reliably ({reason}). The existing story remains unchanged.",
    longMessage:
      "One older message does not fit into the available context together with the summary and response budget. Increase the context window or shorten/split the message.",
  },
  fr: {
    sectionFailed:
      "La section du chat contenant les messages {start} à {end} n’a pas pu être analysée de manière fiable ({reason}). L’histoire existante reste inchangée.",
    longMessage:
      "Un ancien message ne tient pas dans la fenêtre de contexte disponible avec le résumé et le budget de réponse. Agrandis la fenêtre de contexte ou raccourcis/divise le message.",
  },
  es: {
    sectionFailed:
      "La sección del chat con los mensajes {start} a {end} no se pudo analizar de forma fiable ({reason}). La historia existente no cambia.",
    longMessage:
      "Un mensaje antiguo no cabe en la ventana de contexto disponible junto con el resumen y el presupuesto de respuesta. Aumenta la ventana de contexto o acorta/divide el mensaje.",
  },
  it: {
    sectionFailed:
      "La sezione della chat con i messaggi da {start} a {end} non è stata analizzata in modo affidabile ({reason}). La storia esistente resta invariata.",
    longMessage:
      "Un messaggio più vecchio non entra nella finestra di contesto disponibile insieme al riassunto e al budget di risposta. Aumenta la finestra di contesto o accorcia/dividi il messaggio.",
  },
  pl: {
    sectionFailed:
      "Fragmentu czatu z wiadomościami od {start} do {end} nie udało się rzetelnie przeanalizować ({reason}). Dotychczasowa fabuła pozostaje bez zmian.",
    longMessage:
      "Jedna starsza wiadomość nie mieści się w dostępnym oknie kontekstu razem ze streszczeniem i budżetem odpowiedzi. Zwiększ okno kontekstu albo skróć lub podziel wiadomość.",
  },
  nl: {
    sectionFailed:
      "Het chatgedeelte met de berichten {start} tot {end} kon niet betrouwbaar worden geanalyseerd ({reason}). Het bestaande verhaal blijft ongewijzigd.",
    longMessage:
      "Eén ouder bericht past samen met de samenvatting en het antwoordbudget niet in het beschikbare contextvenster. Vergroot het contextvenster of kort het bericht in of splits het.",
  },
};

/** For the section of messages [start, end); the numbers are written plainly. */
export function sectionFailedText(start: number, end: number, reason: string, language: string) {
  return fillPlaceholders(pickEnglish(SECTION_STRINGS, language).sectionFailed, {
    start: String(start + 1),
    end: String(end),
    reason,
  });
}

export function longMessageText(language: string): string {
  return pickEnglish(SECTION_STRINGS, language).longMessage;
}
