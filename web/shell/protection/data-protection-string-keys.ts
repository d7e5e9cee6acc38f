// The data-protection texts that exist in every interface language. A password change keeps the
// same data key and rewrites no stored value, so no language says the data were re-encrypted.

export interface DataProtectionStrings {
  sectionTitle: string;
  protected: string;
  unprotected: string;
  protectedHint: string;
  unprotectedHint: string;
  algorithm: string;
  enable: string;
  change: string;
  disable: string;
  firstTitle: string;
  firstFreshHint: string;
  firstExistingHint: string;
  protectNow: string;
  later: string;
  setupTitle: string;
  setupHint: string;
  unlockTitle: string;
  unlockHint: string;
  changeTitle: string;
  changeHint: string;
  disableTitle: string;
  disableHint: string;
  backupExportTitle: string;
  backupExportHint: string;
  backupImportTitle: string;
  backupImportHint: string;
  legacyBackupWarning: string;
  password: string;
  currentPassword: string;
  newPassword: string;
  confirmPassword: string;
  show: string;
  hide: string;
  continue: string;
  cancel: string;
  exit: string;
  working: string;
  minLength: string;
  mismatch: string;
  enabledSuccess: string;
  changedSuccess: string;
  disabledSuccess: string;
  backupExportSuccess: string;
}
