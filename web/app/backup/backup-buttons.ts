import { partOnFirstUse } from "../../shell/on-first-use";
import { BACKUP_FILE_ACCEPT, buildBackupPayload } from "./backup-payload";
import type { BackupTransferDeps } from "./backup-transfer";

// The settings' backup buttons as the first screen knows them. What they do loads in idle time
// or on the first click (backup-transfer.ts); the click itself is answered here: the export
// takes the state of the click, and the import's file chooser opens straight from it, as the
// engine opens a chooser only from the user's own click. While an export or import runs, from
// its click to its last box, the buttons do nothing.

export interface BackupButtonsDeps extends BackupTransferDeps {
  /** Opens the file chooser; `onChosen` runs only when a file was chosen. */
  readonly chooseFile: (accept: string, onChosen: (file: File) => Promise<void>) => void;
}

export type BackupButtons = ReturnType<typeof createBackupButtons>;

export function createBackupButtons(deps: BackupButtonsDeps) {
  const code = partOnFirstUse(async () => {
    const { createBackupTransfer } = await import("./backup-transfer");
    return createBackupTransfer(deps);
  });

  let running = false;

  /** Runs `transfer` unless another one runs. */
  async function alone(transfer: () => Promise<void>): Promise<void> {
    if (running) return;
    running = true;
    try {
      await transfer();
    } finally {
      running = false;
    }
  }

  const exportEncryptedBackup = () =>
    alone(async () => {
      // The state of the click, before the code or the password dialog gives time for changes.
      const payload = JSON.stringify(buildBackupPayload(deps.collectState()));
      await code.load();
      await code.module.peek()?.exportEncryptedBackup(payload);
    });

  const importBackupFile = (chosen: File) =>
    alone(async () => {
      await code.load();
      await code.module.peek()?.importBackupFile(chosen);
    });

  return {
    code,
    exportEncryptedBackup,
    importBackupFile,
    chooseBackupFile: () => {
      if (!running) deps.chooseFile(BACKUP_FILE_ACCEPT, importBackupFile);
    },
  };
}
