// The full backup: export of the whole state as an encrypted file, and its import.

export { createBackupButtons, type BackupButtons, type BackupButtonsDeps } from "./backup-buttons";
