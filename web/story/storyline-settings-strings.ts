import type { LanguageTable } from "../shell/languages";

// The story section of the settings: its heading, switches, choices and hints, and the length
// guideline beside the detail level. The settings' view loads them with it.

export interface StorylineSettingsStrings {
  readonly settingsTitle: string;
  readonly enabled: string;
  readonly settingsHint: string;
  readonly interval: string;
  readonly intervalHint: string;
  readonly detail: string;
  readonly compact: string;
  readonly balanced: string;
  readonly detailed: string;
  readonly characterLimitHint: string;
  readonly verification: string;
  readonly verificationHint: string;
  /** The length guideline beside the detail level; `{n}` is the number of words. */
  readonly guideline: string;
}

export const STORYLINE_SETTINGS_STRINGS: LanguageTable<StorylineSettingsStrings> = {
  de: {
    settingsTitle: "Bisherige Handlung (Langzeitgedächtnis)",
    enabled: "Bisherige Handlung automatisch pflegen",
    settingsHint:
      "ZANTO fasst ältere Ereignisse eines Chats zusammen und sendet sie als vergangene Handlung an die KI.",
    interval: "Aktualisieren alle … Nachrichten",
    intervalHint:
      "Kürzere Abstände halten die Zusammenfassung aktueller, kosten aber mehr KI-Zeit.",
    detail: "Detailgrad",
    compact: "Kompakt",
    balanced: "Ausgewogen",
    detailed: "Ausführlich",
    characterLimitHint:
      "Weiches Wortziel statt harter Zeichengrenze. Die verarbeitete Chatmenge und das Antwortbudget werden automatisch an das Kontextfenster angepasst.",
    verification: "Zusammenfassung auf Widersprüche prüfen",
    verificationHint:
      "Ein zweiter KI-Durchgang vergleicht den Vorschlag mit dem Chat und hält mögliche Widersprüche zur Prüfung zurück.",
    guideline: "Richtwert bis zu {n} Wörter",
  },
  en: {
    settingsTitle: "Story so far (long-term memory)",
    enabled: "Maintain the story so far automatically",
    settingsHint:
      "ZANTO summarises older events of a chat and sends them to the AI as past events.",
    interval: "Update every … messages",
    intervalHint: "Shorter intervals keep the summary more current but take more AI time.",
    detail: "Level of detail",
    compact: "Compact",
    balanced: "Balanced",
    detailed: "Detailed",
    characterLimitHint:
      "Soft word target instead of a hard character cut-off. Chat input and response budgets adapt to the model context.",
    verification: "Check the summary for contradictions",
    verificationHint:
      "A second AI pass compares the proposal with the chat and holds possible contradictions back for review.",
    guideline: "Guideline up to {n} words",
  },
  fr: {
    settingsTitle: "Histoire jusqu’ici (mémoire à long terme)",
    enabled: "Tenir l’histoire à jour automatiquement",
    settingsHint:
      "ZANTO résume les événements plus anciens d’un chat et les envoie à l’IA comme événements passés.",
    interval: "Mettre à jour toutes les … messages",
    intervalHint:
      "Des intervalles plus courts gardent le résumé plus actuel mais prennent plus de temps d’IA.",
    detail: "Niveau de détail",
    compact: "Compact",
    balanced: "Équilibré",
    detailed: "Détaillé",
    characterLimitHint:
      "Objectif de mots souple au lieu d’une limite stricte de caractères. Les budgets d’entrée et de réponse s’adaptent au contexte du modèle.",
    verification: "Vérifier les contradictions du résumé",
    verificationHint:
      "Un second passage de l’IA compare la proposition au chat et retient les contradictions possibles pour vérification.",
    guideline: "Repère : jusqu’à {n} mots",
  },
  es: {
    settingsTitle: "Historia hasta ahora (memoria a largo plazo)",
    enabled: "Mantener la historia automáticamente",
    settingsHint:
      "ZANTO resume los acontecimientos anteriores de un chat y los envía a la IA como hechos pasados.",
    interval: "Actualizar cada … mensajes",
    intervalHint:
      "Los intervalos más cortos mantienen el resumen más actual, pero consumen más tiempo de IA.",
    detail: "Nivel de detalle",
    compact: "Compacto",
    balanced: "Equilibrado",
    detailed: "Detallado",
    characterLimitHint:
      "Objetivo de palabras flexible en lugar de un límite estricto de caracteres. Los presupuestos de entrada y respuesta se adaptan al contexto del modelo.",
    verification: "Comprobar contradicciones en el resumen",
    verificationHint:
      "Una segunda pasada de la IA compara la propuesta con el chat y retiene las posibles contradicciones para revisarlas.",
    guideline: "Referencia: hasta {n} palabras",
  },
  it: {
    settingsTitle: "Storia finora (memoria a lungo termine)",
    enabled: "Aggiorna automaticamente la storia",
    settingsHint:
      "ZANTO riassume gli eventi meno recenti di una chat e li invia all’IA come eventi passati.",
    interval: "Aggiorna ogni … messaggi",
    intervalHint:
      "Intervalli più brevi mantengono il riassunto più attuale, ma richiedono più tempo dell’IA.",
    detail: "Livello di dettaglio",
    compact: "Compatto",
    balanced: "Bilanciato",
    detailed: "Dettagliato",
    characterLimitHint:
      "Obiettivo di parole flessibile invece di un limite rigido di caratteri. I budget di input e risposta si adattano al contesto del modello.",
    verification: "Controlla le contraddizioni del riassunto",
    verificationHint:
      "Un secondo passaggio dell’IA confronta la proposta con la chat e trattiene le possibili contraddizioni per la revisione.",
    guideline: "Riferimento: fino a {n} parole",
  },
  pl: {
    settingsTitle: "Dotychczasowa fabuła (pamięć długotrwała)",
    enabled: "Automatycznie prowadź dotychczasową fabułę",
    settingsHint:
      "ZANTO streszcza starsze wydarzenia czatu i wysyła je do SI jako przeszłe wydarzenia.",
    interval: "Aktualizuj co … wiadomości",
    intervalHint:
      "Krótsze odstępy utrzymują streszczenie bardziej aktualne, ale zajmują więcej czasu SI.",
    detail: "Poziom szczegółowości",
    compact: "Zwięzły",
    balanced: "Zrównoważony",
    detailed: "Szczegółowy",
    characterLimitHint:
      "Elastyczny cel słów zamiast sztywnego limitu znaków. Budżety wejścia i odpowiedzi dopasowują się do kontekstu modelu.",
    verification: "Sprawdzaj streszczenie pod kątem sprzeczności",
    verificationHint:
      "Drugie przejście SI porównuje propozycję z czatem i wstrzymuje możliwe sprzeczności do sprawdzenia.",
    guideline: "Wytyczna: do {n} słów",
  },
  nl: {
    settingsTitle: "Verhaal tot nu toe (langetermijngeheugen)",
    enabled: "Verhaal tot nu toe automatisch bijhouden",
    settingsHint:
      "ZANTO vat oudere gebeurtenissen van een chat samen en stuurt ze als eerdere gebeurtenissen naar de AI.",
    interval: "Bijwerken elke … berichten",
    intervalHint: "Kortere intervallen houden de samenvatting actueler, maar kosten meer AI-tijd.",
    detail: "Detailniveau",
    compact: "Compact",
    balanced: "Gebalanceerd",
    detailed: "Gedetailleerd",
    characterLimitHint:
      "Flexibel woorddoel in plaats van een harde tekenlimiet. Invoer- en antwoordbudgetten passen zich aan de modelcontext aan.",
    verification: "Samenvatting controleren op tegenstrijdigheden",
    verificationHint:
      "Een tweede AI-ronde vergelijkt het voorstel met de chat en houdt mogelijke tegenstrijdigheden achter ter controle.",
    guideline: "Richtlijn: tot {n} woorden",
  },
};
