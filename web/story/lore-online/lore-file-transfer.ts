import type { ReadonlySignal } from "@preact/signals";
import type { ChatRecord, LoreEntry } from "../../records";
import { APP_VERSION_TEXT } from "../../shell/app-version";
import type { AppDialogs } from "../../shell/dialogs";
import {
  encryptPortableFile,
  type DecodePortableFile,
  type FilePasswordMode,
} from "../../shell/protection";
import type { LoreProfiles } from "../lore-chat-state";
import { loreLanguageLabel } from "../lore-records";
import { buildLoreEntryFile, loreFileName } from "./lore-entry-file";
import type { ImportedLoreEntry } from "./lore-entry-import";
import {
  LORE_DIALOG_TITLE,
  LORE_FILE_ACCEPT,
  LORE_FILE_MAX_BYTES,
  LORE_IMPORT_MAX_BYTES,
  utf8Length,
} from "./lore-online-constants";

// One lore entry saved as an encrypted file, and a lore file loaded as a new entry.

export interface LoreFileDeps {
  readonly lorebook: ReadonlySignal<readonly LoreEntry[]>;
  readonly openChat: ReadonlySignal<ChatRecord | null>;
  readonly profiles: () => LoreProfiles;
  readonly dialogs: Pick<AppDialogs, "showMessage">;
  readonly askFilePassword: (mode: FilePasswordMode) => Promise<string | null>;
  readonly decodePortableFile: DecodePortableFile;
  readonly downloadText: (fileName: string, type: string, text: string) => void;
  readonly chooseFile: (accept: string, onChosen: (file: File) => Promise<void>) => void;
  /** The shared import of files and downloads (the online model's). */
  readonly importIntoLorebook: (value: unknown) => ImportedLoreEntry;
  readonly now?: () => Date;
}

export type LoreFiles = ReturnType<typeof createLoreFiles>;

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : "";
}

export function createLoreFiles(deps: LoreFileDeps) {
  const now = () => (deps.now ? deps.now() : new Date());
  const show = (text: string, kind: "info" | "error") =>
    deps.dialogs.showMessage(text, { title: LORE_DIALOG_TITLE, kind });

  async function exportLoreFile(entryId: string): Promise<void> {
    try {
      const entry = deps.lorebook.peek().find((candidate) => candidate.id === entryId);
      if (!entry) return;
      const file = buildLoreEntryFile(entry, {
        lorebook: deps.lorebook.peek(),
        openChat: deps.openChat.peek(),
        profiles: deps.profiles(),
        appVersion: APP_VERSION_TEXT,
        exportedAt: now().toISOString(),
      });
      const payload = JSON.stringify(file, null, 2);
      if (utf8Length(payload) > LORE_FILE_MAX_BYTES) {
        throw new Error("Der Lore-Eintrag ist für eine Einzeldatei zu groß.");
      }
      const password = await deps.askFilePassword("file-export");
      if (password === null) return;
      const envelope = await encryptPortableFile(payload, "lore", password, now());
      deps.downloadText(loreFileName(file.entry), "application/json", envelope);
      await show(
        `„${file.entry.name}“ wurde als verschlüsselte einzelne Lore-Datei gespeichert.`,
        "info",
      );
    } catch (error) {
      await show(messageOf(error) || "Der Lore-Eintrag konnte nicht exportiert werden.", "error");
    }
  }

  async function importLoreFileChosen(file: File): Promise<void> {
    if (file.size > LORE_IMPORT_MAX_BYTES) {
      await show("Die Lore-Datei ist größer als 4 MB und wird nicht geladen.", "error");
      return;
    }
    try {
      const value = await deps.decodePortableFile(await file.text(), "lore", LORE_DIALOG_TITLE);
      if (value === null) return;
      const imported = deps.importIntoLorebook(value);
      const { entry } = imported.addition;
      const notes = [`Originalsprache: ${loreLanguageLabel(imported.originalLanguage)}.`];
      if (imported.parentMissing) {
        notes.push(
          "Die gespeicherte übergeordnete Location wurde nicht gefunden und muss neu zugeordnet werden.",
        );
      }
      if (imported.unresolvedPeople > 0) {
        notes.push(
          `${String(imported.unresolvedPeople)} gespeicherte Personenzuordnung(en) konnten nicht aufgelöst werden.`,
        );
      }
      if (entry.category === "location") {
        notes.push("Die geladene Location ist in allen Chats zunächst deaktiviert.");
      }
      await show(
        [`„${entry.name}“ wurde als neuer Lore-Eintrag geladen.`, ...notes].join("\n\n"),
        "info",
      );
    } catch (error) {
      console.error("Lore import failed:", error);
      await show(messageOf(error) || "Die Lore-Datei konnte nicht geladen werden.", "error");
    }
  }

  function chooseLoreFile(): void {
    deps.chooseFile(LORE_FILE_ACCEPT, importLoreFileChosen);
  }

  return { exportLoreFile, chooseLoreFile, importLoreFileChosen };
}
