// The model-facing name of the interface language: every writing tool asks for its output in it.

const LANGUAGE_NAMES: Readonly<Record<string, string>> = {
  de: "German",
  en: "English",
  fr: "French",
  es: "Spanish",
  it: "Italian",
  pl: "Polish",
  nl: "Dutch",
};

export function outputLanguageName(language: string): string {
  return Object.hasOwn(LANGUAGE_NAMES, language)
    ? (LANGUAGE_NAMES[language] ?? "German")
    : "German";
}

/** The line of a tool dialog when the AI slot is taken; the enhancer writes "Text AI". */
export function toolBusyText(language: string, capitalised = false): string {
  if (language === "de") return "Die Text-KI bearbeitet bereits eine andere Aufgabe.";
  return capitalised
    ? "The Text AI is already processing another task."
    : "The text AI is already processing another task.";
}
