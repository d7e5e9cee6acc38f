// The texts written into the help dialog itself. They exist in German and English only: German
// pages show German, every other language shows English.

export interface HelpFrameTexts {
  readonly beginnerTitle: string;
  readonly beginnerText: string;
  readonly warningTitle: string;
  readonly warningText: string;
  readonly downloadsLabel: string;
  readonly koboldDownload: string;
  readonly modelDownload: string;
  readonly allTalkGuide: string;
  readonly comfyGuide: string;
  readonly loreCatalog: string;
  readonly vramHeading: string;
  readonly vramIntro: string;
  readonly vramTableLabel: string;
  readonly vramColumns: readonly [string, string, string, string];
  readonly quantTitle: string;
  readonly quantText: string;
  readonly vramNote: string;
  readonly modelsHeading: string;
  readonly modelsIntro: readonly [string, string, string];
  readonly modelsNote: string;
  readonly tuningHeading: string;
  readonly localLoreHeading: string;
  readonly portableLoreHeading: string;
  readonly theaterHeading: string;
  readonly theaterNav: string;
  readonly theaterIntro: string;
  readonly theaterSteps: readonly string[];
}

/** A look-alike of KoboldCpp's name that is not the project's; named, never linked. */
const LOOKALIKE_DOMAIN = "koboldcpp.org";

const DE: HelpFrameTexts = {
  beginnerTitle: "Empfehlung für Einsteiger",
  beginnerText:
    "Richte zuerst nur Koboldcpp und ein GGUF-Modell ein. Wenn der Textchat zuverlässig funktioniert, kannst du TTS, ComfyUI und das Lorebook nacheinander ergänzen.",
  warningTitle: `Sicherheitswarnung: ${LOOKALIKE_DOMAIN} nicht verwenden`,
  warningText: `${LOOKALIKE_DOMAIN} ist nicht die offizielle Release-Seite von KoboldCpp. Lade dort nichts herunter und gib dort nichts ein. Das Projekt verlinkt seinen offiziellen Download nur über seine Release-Seite auf GitHub.`,
  downloadsLabel: "Geprüfte Downloadquellen",
  koboldDownload: "KoboldCpp – offizieller Download",
  modelDownload: "Hugging Face – GGUF-Modelle",
  allTalkGuide: "AllTalk V2 – offizielle Anleitung",
  comfyGuide: "ComfyUI – offizielle Windows-Anleitung",
  loreCatalog: "Öffentlichen Lore-Katalog öffnen",
  vramHeading: "Welche GGUF-Version passt zu meiner Grafikkarte?",
  vramIntro:
    "Im Windows-Task-Manager findest du unter „Leistung → GPU“ den Wert „Dedizierter GPU-Speicher“. Entscheidend ist diese echte VRAM-Menge, nicht der Name der Karte. Die Tabelle ist eine vorsichtige Einsteigerregel für mittlere Kontextgrößen; die angegebene Größe der GGUF-Datei zählt mehr als die B-Angabe.",
  vramTableLabel: "VRAM-Empfehlungstabelle",
  vramColumns: [
    "VRAM / GPU-Beispiel",
    "Nur KoboldCpp",
    "KoboldCpp + AllTalk auf GPU",
    "Typische Auswahl",
  ],
  quantTitle: "Q4_K_M zuerst ausprobieren",
  quantText:
    "Übersteigt Q4_K_M das Budget, nimm dasselbe Modell als Q3_K_M oder eines mit weniger B. Bleibt viel Platz, probiere Q5_K_M. Q8_0 ist selten die beste Nutzung des VRAM. Geteilte Dateien wie 00001-of-00002 brauchen alle Teile im selben Ordner.",
  vramNote:
    "AllTalk belegt je nach Engine etwa 2–4 GB VRAM. Sein Low-VRAM- oder CPU-Modus schafft Platz, kann die erste Sprachausgabe aber verzögern. Lange Kontexte brauchen mehr Speicher. Wird der VRAM fast voll, geh eine Modellgröße oder Quantisierung zurück.",
  modelsHeading: "Umfangreiche Modellauswahl für Rollenspiel und Storywriting",
  modelsIntro: [
    "Es gibt nicht das eine beste Modell. Wähle zuerst nach VRAM und dann nach deinem Schreibziel; die Einträge sind Startpunkte.",
    "Kurzer Wegweiser: Qwen2.5 Instruct und Qwen3.5 für Regeltreue und Sprache, Stheno und Rocinante für spontanes Rollenspiel, Magnum und Cydonia für Prosa und Atmosphäre, EVA-Qwen für Qwen-Logik mit Rollenspiel-Tuning, Valkyrie und Anubis für die großen Klassen.",
    "Qwen3, Qwen3.5 und Qwen3.6 brauchen ein aktuelles KoboldCpp und können interne Denkabschnitte schreiben. Nutze dann die Vorlage oder Backend-Option ohne Denken; der Soft-Schalter „/no_think“ wirkt nur bei Qwen3. Läuft AllTalk auf der Grafikkarte, wähle eine GGUF 2–4 GB unter dem Nur-Text-Budget der Tabelle.",
  ],
  modelsNote:
    "Diese Feinabstimmungen werden vor allem auf Englisch bewertet. Teste ein kleineres Modell, bevor du 20 bis 40 GB herunterlädst, und lies die Lizenz auf jeder Modellseite.",
  tuningHeading: "Praktische Einstellungstipps",
  localLoreHeading: "Lokales Lorebook und Locations",
  portableLoreHeading: "Portable Dateien und Online-Lore",
  theaterHeading: "8. KI-Theater: eine Geschichte ohne Spielerrolle",
  theaterNav: "8. KI-Theater: Geschichte ohne Spielerrolle",
  theaterIntro:
    "Das KI-Theater ist vollständig vom Chat getrennt. Mehrere Rollen spielen abwechselnd eine Geschichte, während du zusiehst, korrigierst und Regie führst.",
  theaterSteps: [
    "Lege eine Aufführung an; jede hat ihre eigene Besetzung, Konfiguration und Historie.",
    "Füge mindestens zwei vorhandene Figuren hinzu (sie werden als unabhängige Kopien übernommen) oder freie Rollen.",
    "Schreibe alle verbindlichen Fakten in das Szenario. Der Eröffnungstext gehört keiner Rolle.",
    "Standard ist der manuelle Modus: Ein Klick erzeugt genau einen Zug der gewählten nächsten Rolle.",
    "Die Regieanweisung gilt nur für den nächsten Zug und wird danach geleert.",
    "Der optionale Automatikmodus lässt die Rollen bis zum Zuglimit abwechselnd spielen.",
    "Mit eingeschalteter Theater-Sprachausgabe wartet der Automatikmodus, bis AllTalk fertig vorgelesen hat, und dann auf die eingestellte Pause.",
    "„STOPP“ bleibt sichtbar und beendet den Automatiklauf, die Generierung und die Sprachausgabe des Theaters.",
    "„Ab hier löschen“ entfernt einen misslungenen Zug und alles danach und macht seine Rolle wieder zur nächsten.",
    "Das Lorebook ist optional: Aktivierte Einträge werden nur gesendet, wenn ihre Schlüsselwörter im Szenario, im Eröffnungstext oder in der Theater-Historie vorkommen.",
  ],
};

const EN: HelpFrameTexts = {
  beginnerTitle: "Beginner recommendation",
  beginnerText:
    "Set up Koboldcpp and one GGUF model first. Once text chat works reliably, add TTS, ComfyUI, and the Lorebook one at a time.",
  warningTitle: `Security warning: do not use ${LOOKALIKE_DOMAIN}`,
  warningText: `${LOOKALIKE_DOMAIN} is not KoboldCpp's official release page. Do not download or enter anything there. The project links its official download only through its release page on GitHub.`,
  downloadsLabel: "Verified download sources",
  koboldDownload: "KoboldCpp – official download",
  modelDownload: "Hugging Face – GGUF models",
  allTalkGuide: "AllTalk V2 – official guide",
  comfyGuide: "ComfyUI – official Windows guide",
  loreCatalog: "Open the public Lore catalog",
  vramHeading: "Which GGUF version fits my graphics card?",
  vramIntro:
    "In the Windows Task Manager, check “Dedicated GPU memory” under “Performance → GPU”. The real amount of VRAM matters, not the card's name. The table is a cautious beginner's rule for medium context sizes; the listed GGUF file size matters more than the B label.",
  vramTableLabel: "VRAM recommendation table",
  vramColumns: [
    "VRAM / GPU example",
    "KoboldCpp only",
    "KoboldCpp + AllTalk on GPU",
    "Typical choice",
  ],
  quantTitle: "Try Q4_K_M first",
  quantText:
    "If Q4_K_M exceeds the budget, take the same model as Q3_K_M or one with fewer B. With plenty of room left, try Q5_K_M. Q8_0 is rarely the best use of VRAM. Split files such as 00001-of-00002 need every part in the same folder.",
  vramNote:
    "AllTalk takes about 2–4 GB of VRAM depending on its engine. Its low-VRAM or CPU mode frees space but may slow the first speech. Long contexts need more memory. When VRAM gets nearly full, step down one model size or quantization.",
  modelsHeading: "Comprehensive model selection for roleplay and story writing",
  modelsIntro: [
    "There is no single best model. Choose by VRAM first and by your writing goal second; the entries are starting points.",
    "Quick guide: Qwen2.5 Instruct and Qwen3.5 for rule following and language, Stheno and Rocinante for spontaneous roleplay, Magnum and Cydonia for prose and atmosphere, EVA-Qwen for Qwen logic with roleplay tuning, Valkyrie and Anubis for the large classes.",
    "Qwen3, Qwen3.5 and Qwen3.6 need a current KoboldCpp and may write internal reasoning sections. Use the non-thinking template or backend option then; the soft switch “/no_think” works for Qwen3 only. When AllTalk runs on the graphics card, choose a GGUF 2–4 GB below the table's text-only budget.",
  ],
  modelsNote:
    "These fine-tunes are mainly evaluated in English. Test a smaller model before downloading 20 to 40 GB, and read the license on each model page.",
  tuningHeading: "Practical tuning tips",
  localLoreHeading: "Local Lorebook and Locations",
  portableLoreHeading: "Portable files and online Lore",
  theaterHeading: "8. AI Theater: a story without a player role",
  theaterNav: "8. AI Theater: story without a player role",
  theaterIntro:
    "The AI Theater is entirely separate from the chat. Several roles play a story in turns while you watch, correct and direct.",
  theaterSteps: [
    "Create a performance; each has its own cast, configuration and history.",
    "Add at least two existing characters (taken over as independent copies) or free roles.",
    "Put all binding facts in the scenario. The opening text belongs to no role.",
    "Manual mode is the default: one click makes exactly one turn of the chosen next role.",
    "The director's note applies to the next turn only and is then cleared.",
    "The optional automatic mode lets the roles take turns up to the turn limit.",
    "With theater speech on, the automatic mode waits for AllTalk's playback to end and then for the set pause.",
    "“STOP” stays visible and ends the automatic run, the generation and the theater's speech.",
    "“Delete from here” removes a failed turn and everything after it and makes its role the next speaker.",
    "The Lorebook is optional: enabled entries are sent only when their keywords occur in the scenario, the opening text or the theater history.",
  ],
};

export function helpFrameTexts(language: string): HelpFrameTexts {
  return language === "de" ? DE : EN;
}
