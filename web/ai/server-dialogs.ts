// The shell's dialogs as the server control uses them.
import type { AppDialogs } from "../shell/dialogs";

export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface FileDialogOptions {
  title: string;
  /** A folder instead of a file. */
  directory?: boolean;
  filters?: FileFilter[];
  /** Where the picker starts. */
  defaultPath?: string;
}

export interface ServerDialogs extends Pick<AppDialogs, "showMessage" | "showConfirm"> {
  /** The system's file or folder picker; null when cancelled. */
  openFileDialog: (options: FileDialogOptions) => Promise<string | null>;
}

/** The text of a failure: the native side's message as it came. */
export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
