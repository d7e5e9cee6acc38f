import type { ReadonlySignal } from "@preact/signals";
import { invoke } from "../../shell/bridge";
import type { AppDialogs, BusyOverlay } from "../../shell/dialogs";
import type { BaseStrings } from "../../shell/i18n";
import { pick, type Language } from "../../shell/languages";
import { DATA_PROTECTION_STRINGS, type FilePasswordMode } from "../../shell/protection";
import { isObject } from "../../shell/record-helpers";
import { APP_VERSION_TEXT } from "../../shell/app-version";
import type { AppState, AppStateSnapshot } from "../state";
import {
  BACKUP_FILE_NAME,
  BACKUP_FILE_TYPE,
  BACKUP_IMPORT_MAX_BYTES,
  ENCRYPTED_BACKUP_FORMAT,
  isoTimestamp,
} from "./backup-payload";
import { restoreBackup } from "./backup-restore";
import { BACKUP_WORK_TEXTS, backupTexts, IMPORT_FAILED, IMPORT_TITLE } from "./backup-texts";
import { applyRestoredState } from "./restore-cells";

// What the settings' backup buttons do, a chunk of its own that loads in idle time or on the
// first click (backup-buttons.ts): the whole state out as an encrypted file, and a backup file
// back in. An import is all or nothing: the restored state is computed whole first, and when
// the final write fails the earlier values return to the cells. Their long steps, from the
// password's submit until the next box, run under the page's busy view.

export interface BackupTransferDeps {
  readonly state: AppState;
  readonly dialogs: AppDialogs;
  readonly busyOverlay: BusyOverlay;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly askFilePassword: (mode: FilePasswordMode) => Promise<string | null>;
  readonly downloadText: (fileName: string, type: string, text: string) => void;
  readonly collectState: () => AppStateSnapshot;
  readonly cancelPendingSave: () => void;
  readonly saveAllState: (snapshot: AppStateSnapshot) => Promise<void>;
  /** Opens (or creates) the chat of the current selection. */
  readonly openContextChat: () => void;
  /** Forgets which chat's sampling values the parameters hold, so the open chat's load again. */
  readonly forgetSamplingChat: () => void;
  readonly setWindowFullscreen: (on: boolean) => Promise<void>;
  /** Loads a language's texts; false when they did not load. */
  readonly loadLanguageTexts: (code: Language) => Promise<boolean>;
  readonly now?: () => Date;
}

export type BackupTransfer = ReturnType<typeof createBackupTransfer>;

/** Thrown when the user stops the import: it ends without a message and without a change. */
class ImportStopped extends Error {}

/** Thrown when the chosen file cannot be read. */
class FileUnreadable extends Error {}

const ENCRYPTED = Symbol("encrypted backup");

type BackupKind = typeof ENCRYPTED | { backup: unknown };

/** How every installation writes the start and the end of an encrypted backup. */
const WRITTEN_ENVELOPE_OPENING = `{\n  "format": "${ENCRYPTED_BACKUP_FORMAT}",\n`;
const WRITTEN_ENVELOPE_CLOSING = "\n  }\n}";

/** The text of `blob`, a slice of the chosen file or the whole of it. */
function textOf(blob: Blob): Promise<string> {
  return blob.text().catch(() => {
    throw new FileUnreadable();
  });
}

/**
 * Tells an encrypted backup from an old plain one. A file that starts and ends as every
 * installation writes an envelope is read no further here: the window reads the file itself and
 * tells a broken one. Any other file is read and parsed whole, and the
 * parsed value is dropped here when it is an envelope after all, before the password is asked:
 * its ciphertext is a second copy of the file.
 */
async function backupKind(file: Blob): Promise<BackupKind> {
  const opening = await textOf(file.slice(0, WRITTEN_ENVELOPE_OPENING.length));
  const closing = await textOf(file.slice(-WRITTEN_ENVELOPE_CLOSING.length));
  if (opening === WRITTEN_ENVELOPE_OPENING && closing === WRITTEN_ENVELOPE_CLOSING) {
    return ENCRYPTED;
  }
  const parsed: unknown = JSON.parse(await textOf(file));
  return isObject(parsed) && parsed.format === ENCRYPTED_BACKUP_FORMAT
    ? ENCRYPTED
    : { backup: parsed };
}

/** The backup a password opened, or the native side's refusal. */
type Opened = { backup: unknown } | { refusal: string };

function commandText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function createBackupTransfer(deps: BackupTransferDeps) {
  const { state, dialogs } = deps;
  const lang = () => state.shell.lang.peek();
  const protectionStrings = () => pick(DATA_PROTECTION_STRINGS, lang());
  const workTexts = () => pick(BACKUP_WORK_TEXTS, lang());
  const now = () => (deps.now ? deps.now() : new Date());

  /** Seals the backup's text, which holds the state of the click. */
  async function exportEncryptedBackup(payload: string): Promise<void> {
    const password = await deps.askFilePassword("backup-export");
    if (password === null) return;
    const title = protectionStrings().backupExportTitle;
    try {
      await deps.busyOverlay.whileBusy({ title, text: workTexts().encrypting }, async () => {
        const envelope = await invoke<string>(
          "encrypt_database_backup",
          { password, appVersion: APP_VERSION_TEXT, createdAt: isoTimestamp(now()) },
          { texts: [payload] },
        );
        deps.downloadText(BACKUP_FILE_NAME, BACKUP_FILE_TYPE, envelope);
      });
      await dialogs.showMessage(protectionStrings().backupExportSuccess, { title, kind: "info" });
    } catch (error) {
      await dialogs.showMessage(commandText(error), { title, kind: "error" });
    }
  }

  /**
   * Asks until the password opens the file and reads its backup; null when the user gives up.
   * The window reads the file itself, and again after a wrong password. A refusal
   * of the native side is shown before the next try; a text that is no JSON ends the import.
   */
  async function decryptBackup(file: Blob): Promise<{ backup: unknown } | null> {
    const work = { title: IMPORT_TITLE, text: workTexts().decrypting };
    for (;;) {
      const password = await deps.askFilePassword("backup-import");
      if (password === null) return null;
      const opened = await deps.busyOverlay.whileBusy<Opened>(work, async () => {
        let plain: string;
        try {
          plain = await invoke<string>("decrypt_database_backup", { password }, { file });
        } catch (error) {
          return { refusal: commandText(error) };
        }
        return { backup: JSON.parse(plain) as unknown };
      });
      if ("backup" in opened) return opened;
      await dialogs.showMessage(opened.refusal, {
        title: protectionStrings().backupImportTitle,
        kind: "error",
      });
    }
  }

  /** The backup object of the file, after the password or the legacy warning. */
  async function readBackup(file: Blob): Promise<unknown> {
    const kind = await backupKind(file);
    if (kind === ENCRYPTED) {
      const opened = await decryptBackup(file);
      if (opened === null) throw new ImportStopped();
      return opened.backup;
    }
    const accepted = await dialogs.showConfirm(protectionStrings().legacyBackupWarning, {
      title: protectionStrings().backupImportTitle,
      kind: "warning",
    });
    if (!accepted) throw new ImportStopped();
    return kind.backup;
  }

  async function restore(backup: unknown): Promise<void> {
    if (!isObject(backup) || typeof backup.version !== "string") {
      throw new Error("The backup has no version text.");
    }
    const confirmed = await dialogs.showConfirm(deps.uiStrings.peek().warnImport, {
      title: IMPORT_TITLE,
      kind: "warning",
    });
    if (!confirmed) throw new ImportStopped();
    await deps.busyOverlay.whileBusy({ title: IMPORT_TITLE, text: workTexts().restoring }, () =>
      restoreConfirmed(backup),
    );
  }

  /** Puts the backup's state in place of the current one and writes it. */
  async function restoreConfirmed(backup: Record<string, unknown>): Promise<void> {
    const { profiles, story } = state;
    const restored = restoreBackup(backup, {
      snapshot: deps.collectState(),
      activeCharacterId: profiles.activeCharacterId.peek(),
      activePlayerId: profiles.activePlayerId.peek(),
      activeGroupId: profiles.activeGroupId.peek(),
      activeSceneId: story.activeSceneId.peek(),
      activeLoreId: story.activeLoreId.peek(),
    });
    // The restored language shows as soon as the state is in: its texts come first, and without
    // them the import changes nothing.
    if (!(await deps.loadLanguageTexts(restored.records.lang))) {
      throw new Error("The texts of the backup's language did not load.");
    }
    deps.cancelPendingSave();
    const takeBack = applyRestoredState(state, restored);
    deps.forgetSamplingChat();
    if (restored.openChatView === null) deps.openContextChat();
    try {
      await deps.saveAllState(deps.collectState());
    } catch (error) {
      // The store kept the old state in its one transaction; so does the page.
      takeBack();
      deps.forgetSamplingChat();
      throw error;
    }
    if (restored.fullscreen !== null) await switchWindow(restored.fullscreen);
  }

  async function switchWindow(on: boolean): Promise<void> {
    try {
      await deps.setWindowFullscreen(on);
    } catch {
      state.appearance.isFullscreen.value = false;
    }
  }

  async function importBackupFile(chosen: File): Promise<void> {
    const texts = backupTexts(lang());
    if (chosen.size > BACKUP_IMPORT_MAX_BYTES) {
      await dialogs.showMessage(texts.tooLarge, { title: IMPORT_TITLE, kind: "error" });
      return;
    }
    try {
      await restore(await readBackup(chosen));
    } catch (error) {
      if (error instanceof ImportStopped) return;
      if (error instanceof FileUnreadable) {
        await dialogs.showMessage(texts.unreadable, { title: IMPORT_TITLE, kind: "error" });
        return;
      }
      console.error("Database import failed:", error);
      await dialogs.showMessage(IMPORT_FAILED.message, {
        title: IMPORT_FAILED.title,
        kind: "error",
      });
      return;
    }
    state.workspaces.settingsOpen.value = false;
    await dialogs.showMessage(deps.uiStrings.peek().importSuccess, {
      title: IMPORT_TITLE,
      kind: "info",
    });
  }

  return { exportEncryptedBackup, importBackupFile };
}
