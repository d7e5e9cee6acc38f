export {
  createDataProtection,
  type DataProtection,
  type DataProtectionDeps,
} from "./data-protection";
export type { DataProtectionStrings } from "./data-protection-string-keys";
export { DATA_PROTECTION_STRINGS, loadDataProtectionStrings } from "./data-protection-strings";
export type { DataProtectionDialogMode, FilePasswordMode, WindowsUnlockMode } from "./dialog-modes";
export type { LockReason } from "./auto-lock";
export { ProtectionDialog } from "./ProtectionDialog";
export { SecuritySection } from "./SecuritySection";
export { downloadText } from "./download-text";
export {
  createPortableFileDecoder,
  encryptPortableFile,
  ENCRYPTED_PORTABLE_FORMAT,
  type DecodePortableFile,
  type PortableContentType,
  type PortableFileDeps,
} from "./portable-file";
