// The theater's texts: German for "de", English for every other interface language.

export interface TheaterStrings {
  title: string;
  subtitle: string;
  setup: string;
  stage: string;
  session: string;
  newSession: string;
  deleteSession: string;
  sessionTitle: string;
  scenario: string;
  scenarioHint: string;
  opening: string;
  openingHint: string;
  cast: string;
  addExisting: string;
  add: string;
  addCustom: string;
  roleName: string;
  rolePrompt: string;
  voice: string;
  narrator: string;
  narratorVoice: string;
  moveUp: string;
  moveDown: string;
  remove: string;
  options: string;
  automatic: string;
  automaticHint: string;
  tts: string;
  ttsHint: string;
  autoComplete: string;
  autoCompleteHint: string;
  continuationLimit: string;
  delay: string;
  limit: string;
  lore: string;
  openStage: string;
  nextSpeaker: string;
  directorNote: string;
  directorPlaceholder: string;
  next: string;
  startAuto: string;
  stop: string;
  clear: string;
  edit: string;
  deleteFrom: string;
  save: string;
  cancel: string;
  generating: string;
  stopped: string;
  ready: string;
  autoFinished: string;
  needRoles: string;
  needScenario: string;
  needOpening: string;
  noModel: string;
  historyEmpty: string;
  confirmDelete: string;
  confirmClear: string;
  confirmDeleteFrom: string;
  ttsWaiting: string;
  autoRunning: string;
  totalTurns: string;
  autoProgress: string;
  runRange: string;
  runStarted: string;
  planned: string;
  jumpRunStart: string;
  jumpLatest: string;
  followPaused: string;
  hideInfo: string;
  showInfo: string;
  compactInfo: string;
  openDirector: string;
  closeDirector: string;
  continuing: string;
  section: string;
  truncated: string;
  continueManually: string;
  noContinuation: string;
  customRole: string;
  duplicateRole: string;
}

/** Texts the turn engine writes in sentences of their own. */
export interface TheaterMessages {
  roleIncomplete: string;
  busy: string;
  blocked: string;
  regenerating: (name: string) => string;
  completing: (name: string, section: string, n: number, m: number) => string;
  ttsFailed: (status: string) => string;
  allTalkSilent: string;
  generatedInternally: string;
}

const DE: TheaterStrings = {
  title: "🎭 KI-Theater",
  subtitle: "Eigenständiges Rollenspiel, in dem mehrere KI-Charaktere miteinander spielen.",
  setup: "Einrichtung",
  stage: "Bühne",
  session: "Aufführung",
  newSession: "Neue Aufführung",
  deleteSession: "Aufführung löschen",
  sessionTitle: "Titel der Aufführung",
  scenario: "Szenario und verbindliche Ausgangslage",
  scenarioHint:
    "Beschreibe Ort, Zeit, Beziehungen, Stimmung und alle Fakten, die für die Geschichte gelten.",
  opening: "Eröffnungstext",
  openingHint: "Dieser Text eröffnet die Geschichte. Er wird nicht von einer Rolle gesprochen.",
  cast: "Besetzung",
  addExisting: "Vorhandenen Charakter hinzufügen",
  add: "Hinzufügen",
  addCustom: "Eigene Rolle",
  roleName: "Name der Rolle",
  rolePrompt: "Rollen-Beschreibung",
  voice: "Stimme",
  narrator: "Erzählerstimme verwenden",
  narratorVoice: "Erzählerstimme",
  moveUp: "Nach oben",
  moveDown: "Nach unten",
  remove: "Entfernen",
  options: "Optionen",
  automatic: "Automatik",
  automaticHint:
    "Standardmäßig erzeugt jeder Klick genau einen Beitrag. Die Automatik läuft bis STOPP oder bis zum Rundenlimit.",
  tts: "TTS für Theaterbeiträge verwenden",
  ttsHint:
    "Die Automatik wartet auf das vollständige Ende der Sprachausgabe, bevor die nächste Rolle beginnt.",
  autoComplete: "Abgeschnittene Beiträge automatisch vervollständigen",
  autoCompleteHint:
    "Erkennt ein Token-Limit und setzt denselben Beitrag kontrolliert fort. Wiederholungen, Zeichenlimit und Fortsetzungsgrenze verhindern Endlosschleifen.",
  continuationLimit: "Maximale Fortsetzungen pro Beitrag",
  delay: "Pause zwischen Beiträgen (Sekunden)",
  limit: "Maximale Beiträge pro Automatik-Lauf",
  lore: "Aktives Lorebook als Weltwissen verwenden",
  openStage: "Zur Bühne",
  nextSpeaker: "Nächste Rolle",
  directorNote: "Einmalige Regieanweisung für den nächsten Beitrag",
  directorPlaceholder: "Zum Beispiel: Die Tür fliegt auf und ein Bote stürmt herein.",
  next: "▶ Nächsten Beitrag erzeugen",
  startAuto: "▶ Automatik starten",
  stop: "■ STOPP",
  clear: "Neue Vorstellung / Verlauf leeren",
  edit: "Bearbeiten",
  deleteFrom: "Ab hier löschen",
  save: "Speichern",
  cancel: "Abbrechen",
  generating: "schreibt …",
  stopped: "Gestoppt. Du kannst korrigieren oder per Klick fortfahren.",
  ready: "Bereit. Wähle die nächste Rolle und erzeuge einen Beitrag.",
  autoFinished: "Die Automatik hat ihr eingestelltes Beitragslimit erreicht.",
  needRoles: "Wähle mindestens zwei Rollen für das KI-Theater aus.",
  needScenario: "Lege zuerst ein Szenario fest.",
  needOpening: "Lege zuerst einen Eröffnungstext fest.",
  noModel: "Bitte starte zuerst die Text-KI.",
  historyEmpty: "Nach dem Eröffnungstext beginnt hier die Aufführung.",
  confirmDelete: "Diese eigenständige Aufführung mitsamt Verlauf wirklich löschen?",
  confirmClear: "Den Theaterverlauf wirklich leeren und am Eröffnungstext neu beginnen?",
  confirmDeleteFrom: "Diesen und alle späteren Theaterbeiträge löschen?",
  ttsWaiting: "Warte auf die Sprachausgabe …",
  autoRunning: "Automatik läuft",
  totalTurns: "Beiträge insgesamt",
  autoProgress: "Automatiklauf",
  runRange: "Beiträge",
  runStarted: "Automatiklauf gestartet",
  planned: "geplant",
  jumpRunStart: "Zum Anfang des Laufs",
  jumpLatest: "Zum neuesten Beitrag",
  followPaused: "Automatisches Folgen pausiert, weil du im Verlauf nach oben gescrollt hast.",
  hideInfo: "Ausblenden",
  showInfo: "Einblenden",
  compactInfo: "Steuerung",
  openDirector: "Regie öffnen",
  closeDirector: "Regie schließen",
  continuing: "Beitrag wird vervollständigt",
  section: "Abschnitt",
  truncated: "Fortsetzungslimit erreicht – der Beitrag ist möglicherweise unvollständig.",
  continueManually: "Beitrag vervollständigen",
  noContinuation: "Die KI hat keinen neuen anschließenden Text geliefert.",
  customRole: "Neue Rolle",
  duplicateRole: "Dieser Charakter ist bereits in der Besetzung.",
};

const EN: TheaterStrings = {
  title: "🎭 AI Theater",
  subtitle: "A standalone roleplay where multiple AI characters perform together.",
  setup: "Setup",
  stage: "Stage",
  session: "Performance",
  newSession: "New performance",
  deleteSession: "Delete performance",
  sessionTitle: "Performance title",
  scenario: "Scenario and binding starting situation",
  scenarioHint:
    "Describe location, time, relationships, mood and every fact that must remain true.",
  opening: "Opening text",
  openingHint: "This text opens the story and is not spoken by a role.",
  cast: "Cast",
  addExisting: "Add an existing character",
  add: "Add",
  addCustom: "Custom role",
  roleName: "Role name",
  rolePrompt: "Role description",
  voice: "Voice",
  narrator: "Use a narrator voice",
  narratorVoice: "Narrator voice",
  moveUp: "Move up",
  moveDown: "Move down",
  remove: "Remove",
  options: "Options",
  automatic: "Auto mode",
  automaticHint:
    "By default, each click generates exactly one contribution. Auto mode runs until STOP or the turn limit.",
  tts: "Use TTS for theater contributions",
  ttsHint:
    "Auto mode waits until speech playback has completely finished before starting the next role.",
  autoComplete: "Automatically complete truncated contributions",
  autoCompleteHint:
    "Detects a token limit and continues the same contribution in a controlled way. Repetition, character and continuation limits prevent endless loops.",
  continuationLimit: "Maximum continuations per contribution",
  delay: "Pause between turns (seconds)",
  limit: "Maximum turns per auto run",
  lore: "Use the active lorebook as world knowledge",
  openStage: "Go to stage",
  nextSpeaker: "Next role",
  directorPlaceholder: "For example: the door bursts open and a messenger rushes in.",
  directorNote: "One-time director instruction for the next turn",
  next: "▶ Generate next turn",
  startAuto: "▶ Start auto mode",
  stop: "■ STOP",
  clear: "New performance / clear history",
  edit: "Edit",
  deleteFrom: "Delete from here",
  save: "Save",
  cancel: "Cancel",
  generating: "is writing …",
  stopped: "Stopped. You can make corrections or continue with one click.",
  ready: "Ready. Choose the next role and generate one turn.",
  autoFinished: "Auto mode reached its configured turn limit.",
  needRoles: "Select at least two roles for AI Theater.",
  needScenario: "Define a scenario first.",
  needOpening: "Define an opening text first.",
  noModel: "Start the text AI first.",
  historyEmpty: "The performance begins here after the opening text.",
  confirmDelete: "Delete this standalone performance and its history?",
  confirmClear: "Clear the theater history and restart from the opening text?",
  confirmDeleteFrom: "Delete this and all later theater turns?",
  ttsWaiting: "Waiting for speech playback …",
  autoRunning: "Auto mode is running",
  totalTurns: "Total contributions",
  autoProgress: "Auto run",
  runRange: "Contributions",
  runStarted: "Auto run started",
  planned: "planned",
  jumpRunStart: "Jump to run start",
  jumpLatest: "Jump to latest",
  followPaused: "Automatic follow is paused because you scrolled up in the history.",
  hideInfo: "Hide",
  showInfo: "Show",
  compactInfo: "Controls",
  openDirector: "Open director",
  closeDirector: "Close director",
  continuing: "Completing contribution",
  section: "Section",
  truncated: "The continuation limit was reached – this contribution may be incomplete.",
  continueManually: "Complete contribution",
  noContinuation: "The AI did not provide any new continuation text.",
  customRole: "New role",
  duplicateRole: "This character is already in the cast.",
};

const MESSAGES_DE: TheaterMessages = {
  roleIncomplete: "Jede Rolle benötigt einen Namen und eine Rollen-Beschreibung.",
  busy: "Die Text-KI bearbeitet bereits eine andere Aufgabe.",
  blocked:
    "ZANTO hat zweimal verhindert, dass das Modell interne Regietexte in den sichtbaren Verlauf schreibt. Es wurde kein Beitrag gespeichert. Versuche es erneut oder wechsle das Modell.",
  regenerating: (name) => `${name}: Interne Regietexte wurden blockiert – sichere Neugenerierung …`,
  completing: (name, section, n, m) =>
    `Beitrag von ${name} wird vervollständigt (${section} ${String(n)}/${String(m)}) …`,
  ttsFailed: (status) => `Die Theater-TTS ist fehlgeschlagen: ${status}`,
  allTalkSilent: "AllTalk antwortet nicht.",
  generatedInternally:
    "Der Beitrag wird intern erzeugt und vor der Anzeige auf Regietext geprüft …",
};

const MESSAGES_EN: TheaterMessages = {
  roleIncomplete: "Every role needs a name and role description.",
  busy: "The text AI is already processing another task.",
  blocked:
    "ZANTO twice prevented the model from writing private director context into the visible history. No turn was saved. Try again or switch models.",
  regenerating: (name) => `${name}: Internal director text was blocked – regenerating safely …`,
  completing: (name, section, n, m) =>
    `Completing ${name}'s contribution (${section} ${String(n)}/${String(m)}) …`,
  ttsFailed: (status) => `Theater TTS failed: ${status}`,
  allTalkSilent: "AllTalk is not responding.",
  generatedInternally:
    "The turn is generated internally and checked for private director text before display …",
};

export function theaterStrings(language: string): TheaterStrings {
  return language === "de" ? DE : EN;
}

export function theaterMessages(language: string): TheaterMessages {
  return language === "de" ? MESSAGES_DE : MESSAGES_EN;
}
