// The full backup: export of the whole state as an encrypted file, and its import.

export {
  createBackupTransfer,
  type BackupTransfer,
  type BackupTransferDeps,
} from "./backup-transfer";
