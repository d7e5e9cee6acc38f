import type { EnglishBackedTable } from "../shell/languages";

// The story so far as the help explains it: an introduction and nine steps. Written in German
// and English; the other languages show English.

export interface StorylineHelpStrings {
  readonly description: string;
  readonly steps: readonly string[];
}

export const STORYLINE_HELP_STEPS: EnglishBackedTable<StorylineHelpStrings> = {
  de: {
    description:
      "Die bisherige Handlung ist das Langzeitgedächtnis eines Chats: Die lokale Text-KI fasst ältere Nachrichten zusammen, damit lange Geschichten in den Kontext passen.",
    steps: [
      "Die bisherige Handlung ist standardmäßig eingeschaltet und gehört immer zu genau einem Chat.",
      "Nach dem gewählten Intervall verdichtet die lokale Text-KI ältere Nachrichten; die neuesten zwölf bleiben vollständig erhalten.",
      "„Bisherige Handlung“ in der Werkzeugleiste öffnet sie zum Lesen, Korrigieren, Leeren, Neuaufbauen oder Wiederherstellen eines früheren Stands. Die Autorennotiz bleibt davon getrennt.",
      "Nach Bearbeitungen, Einfügungen oder Löschungen in bereits zusammengefassten Nachrichten wird zuerst der neueste noch passende Stand wiederhergestellt; ein vollständiger Neuaufbau ist nur nötig, wenn keiner mehr passt.",
      "Die vorsichtige Prüfung meldet nur einen möglichen direkten Widerspruch, der mit exaktem Text belegt ist; nur ein solcher Fund hält einen Vorschlag zurück, bis du ihn übernimmst oder verwirfst.",
      "Die ganze Handlung muss in der Oberflächensprache stehen. Ein Entwurf in einer anderen Sprache wird erneut versucht und bleibt aus dem KI-Kontext, wenn auch der zweite Versuch scheitert.",
      "Ein leeres oder ungültiges Prüfergebnis wird einmal mit einer kürzeren, strengeren Anfrage wiederholt. Ein technischer Fehler in einem Abschnitt wird angezeigt, blockiert aber nichts anderes.",
      "Ist eine Aktualisierung fällig, wird zuerst die KI-Antwort erzeugt, aber verborgen, während der Status über der Eingabe Abschnitt und Prüfphase zeigt; die Antwort erscheint, sobald die Aktualisierung fertig ist.",
      "Scheitert auch der strengere Versuch, pausieren die automatischen Aktualisierungen für diesen Chat mit dem genauen Grund an dieser Stelle, bis ein manueller Versuch gelingt.",
    ],
  },
  en: {
    description:
      "The story so far is a chat's long-term memory: the local Text AI condenses older messages so that long stories fit into the context.",
    steps: [
      "The story so far is on by default and always belongs to exactly one chat.",
      "After the chosen interval the local Text AI condenses older messages; the newest twelve stay complete.",
      "“Story so far” in the toolbar opens it to read, correct, clear, rebuild or restore an earlier state. The author's note stays separate.",
      "After edits, insertions or deletions in messages that were already summarized, the newest still matching state is restored first; a full rebuild is needed only when none remains.",
      "The conservative check reports only a possible direct contradiction backed by exact text; only such a finding holds a proposal until you accept or discard it.",
      "The whole story must be in the interface language. A draft in another language is retried and kept out of the AI context if the retry fails too.",
      "An empty or invalid check result is retried once with a shorter, stricter request. A technical failure in one section is shown but blocks nothing else.",
      "When an update is due, the AI reply is generated first but kept hidden while the status above the input shows the storyline section and checking phase; the reply appears when the update has finished.",
      "If the stricter retry also fails, automatic updates pause for that chat with the exact reason shown here, until a manual attempt succeeds.",
    ],
  },
};
