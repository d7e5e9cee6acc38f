// Fixed texts of the server control that do not live in the base table.
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";
import { germanOrEnglish } from "./german-or-english";
import { formatCount } from "./system-figures";

export const GGUF_REQUIRED_MESSAGE: EnglishBackedTable<string> = {
  de: "Bitte wähle eine Modelldatei mit der Endung .gguf aus.",
  en: "Please select a model file with the .gguf extension.",
  fr: "Choisis un fichier de modèle avec l’extension .gguf.",
  es: "Selecciona un archivo de modelo con la extensión .gguf.",
  it: "Seleziona un file di modello con estensione .gguf.",
  pl: "Wybierz plik modelu z rozszerzeniem .gguf.",
  nl: "Kies een modelbestand met de extensie .gguf.",
};

export function ggufRequiredMessage(language: string): string {
  return pickEnglish(GGUF_REQUIRED_MESSAGE, language);
}

/** German in every language: it names a check of the native side. */
export const NOT_A_KOBOLD_EXECUTABLE =
  "Die Startoptionen dieser Datei konnten nicht als KoboldCpp geprüft werden.";

export const STOP_CONFIRM_TITLE = "ZANTO System";
export const WAIT_TITLE = "⏳ Wait / Warte";

/** The model picker's filter; the window's picker adds its pattern, "(*.gguf)". */
const GGUF_FILTER_NAMES: EnglishBackedTable<string> = {
  de: "GGUF-Modelle",
  en: "GGUF models",
  fr: "Modèles GGUF",
  es: "Modelos GGUF",
  it: "Modelli GGUF",
  pl: "Modele GGUF",
  nl: "GGUF-modellen",
};

export function ggufFilterName(language: string): string {
  return pickEnglish(GGUF_FILTER_NAMES, language);
}

/** "Aktuell von KoboldCpp zugewiesen: 16.384 Tokens." and its English form. */
export function allocatedContextText(tokens: number, language: string): string {
  return germanOrEnglish(language, {
    de: `Aktuell von KoboldCpp zugewiesen: ${formatCount(tokens, "de")} Tokens.`,
    en: `Currently allocated by KoboldCpp: ${formatCount(tokens, "en-GB")} tokens.`,
  });
}
