import { invokeShell } from "./bridge";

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
