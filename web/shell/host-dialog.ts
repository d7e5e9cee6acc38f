import { invokeShell } from "./bridge";
import { pick, type LanguageTable } from "./languages";

export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface OpenDialogOptions {
  title?: string;
  /** Pick a folder instead of a file. */
  directory?: boolean;
  filters?: FileFilter[];
  /** Where the picker starts: a folder, or a file whose folder it opens. */
  defaultPath?: string;
}

/** The system's file or folder picker; resolves with the chosen path, or null when cancelled. */
export function openFileDialog(options: OpenDialogOptions = {}): Promise<string | null> {
  return invokeShell<string | null>("plugin:dialog|open", { ...options });
}

const SAVE_DIALOG_TITLES: LanguageTable<string> = {
  de: "Datei speichern",
  en: "Save file",
  fr: "Enregistrer le fichier",
  es: "Guardar archivo",
  it: "Salva file",
  pl: "Zapisz plik",
  nl: "Bestand opslaan",
};

/**
 * Gives the window's save dialog, which each download of the page opens, its title in this
 * language. The window keeps it, so a download asks nothing of the page.
 */
export function setSaveDialogTitle(language: string): Promise<null> {
  return invokeShell<null>("plugin:dialog|set_save_title", {
    title: pick(SAVE_DIALOG_TITLES, language),
  });
}
