import type { DataProtectionStrings } from "./data-protection-string-keys";
import { FATAL_TITLE, type ProtectionTexts } from "./protection-texts";

// The modes of the data-protection dialog and what each shows; no state, no view.

export type DataProtectionDialogMode =
  | "offer"
  | "setup"
  | "unlock"
  | "recover"
  | "recovery-regenerate"
  | "recovery-display"
  | "change"
  | "disable"
  | "windows"
  | "backup-export"
  | "backup-import"
  | "file-export"
  | "file-import"
  | "fatal";

export type FilePasswordMode = "backup-export" | "backup-import" | "file-export" | "file-import";

export type WindowsUnlockMode = "off" | "hello" | "account";

export const FILE_PASSWORD_MODES: readonly DataProtectionDialogMode[] = [
  "backup-export",
  "backup-import",
  "file-export",
  "file-import",
];

/** The modes whose submit sets a new password, checked for length and repetition. */
const NEW_PASSWORD_MODES: readonly DataProtectionDialogMode[] = [
  "setup",
  "change",
  "recover",
  "backup-export",
  "file-export",
];

/** The modes without a form: nothing to focus, nothing to submit. */
export const MODES_WITHOUT_FIELDS: readonly DataProtectionDialogMode[] = [
  "offer",
  "recovery-display",
  "fatal",
];

export function isWindowsUnlockMode(value: unknown): value is WindowsUnlockMode {
  return value === "off" || value === "hello" || value === "account";
}

export interface DialogFields {
  password: string;
  newPassword: string;
  confirmPassword: string;
}

/** The fields of a form mode, top to bottom. */
export type FieldName = keyof DialogFields;

export function fieldsOf(mode: DataProtectionDialogMode): FieldName[] {
  if (MODES_WITHOUT_FIELDS.includes(mode)) return [];
  if (mode === "change" || mode === "recover") {
    return ["password", "newPassword", "confirmPassword"];
  }
  if (mode === "setup" || mode === "backup-export" || mode === "file-export") {
    return ["password", "confirmPassword"];
  }
  return ["password"];
}

const MIN_PASSWORD_LENGTH = 10;

/** Unicode code points, as the native side counts a password's characters. */
function codePointCount(text: string): number {
  let count = 0;
  for (let index = 0; index < text.length; index++) {
    const unit = text.charCodeAt(index);
    // A high surrogate followed by a low one is one character outside the Basic Plane.
    if (unit >= 0xd800 && unit <= 0xdbff && index + 1 < text.length) {
      const next = text.charCodeAt(index + 1);
      if (next >= 0xdc00 && next <= 0xdfff) index++;
    }
    count++;
  }
  return count;
}

export type SubmitProblem = "minLength" | "mismatch" | "password";

/**
 * The first reason a form cannot be sent, or null. Lengths count Unicode code points, so a
 * character outside the Basic Multilingual Plane counts once.
 */
export function submitProblem(
  mode: DataProtectionDialogMode,
  fields: DialogFields,
): SubmitProblem | null {
  const twoNewFields = mode === "change" || mode === "recover";
  if (NEW_PASSWORD_MODES.includes(mode)) {
    const candidate = twoNewFields ? fields.newPassword : fields.password;
    if (codePointCount(candidate) < MIN_PASSWORD_LENGTH) return "minLength";
    if (candidate !== fields.confirmPassword) return "mismatch";
  }
  if (mode !== "change" && fields.password === "") return "password";
  if (twoNewFields && (fields.password === "" || fields.newPassword === "")) return "password";
  return null;
}

export interface TitleContext {
  strings: DataProtectionStrings;
  texts: ProtectionTexts;
  hasPrivateData: boolean;
  windowsTarget: WindowsUnlockMode;
}

export function dialogTitle(mode: DataProtectionDialogMode, context: TitleContext): string {
  const { strings, texts } = context;
  const titles: Record<DataProtectionDialogMode, string> = {
    offer: strings.firstTitle,
    setup: strings.setupTitle,
    unlock: strings.unlockTitle,
    recover: texts.recoverTitle,
    "recovery-regenerate": texts.regenerateTitle,
    "recovery-display": texts.displayTitle,
    change: strings.changeTitle,
    disable: strings.disableTitle,
    windows: texts.windowsTitle,
    "backup-export": strings.backupExportTitle,
    "backup-import": strings.backupImportTitle,
    "file-export": texts.fileExportTitle,
    "file-import": texts.fileImportTitle,
    fatal: FATAL_TITLE,
  };
  return titles[mode];
}

export function dialogHint(mode: DataProtectionDialogMode, context: TitleContext): string {
  const { strings, texts } = context;
  const hints: Record<DataProtectionDialogMode, string> = {
    offer: context.hasPrivateData ? strings.firstExistingHint : strings.firstFreshHint,
    setup: strings.setupHint,
    unlock: strings.unlockHint,
    recover: texts.recoverHint,
    "recovery-regenerate": texts.regenerateHint,
    "recovery-display": texts.displayHint,
    change: strings.changeHint,
    disable: strings.disableHint,
    windows: texts.windowsHint[context.windowsTarget],
    "backup-export": strings.backupExportHint,
    "backup-import": strings.backupImportHint,
    "file-export": texts.fileExportHint,
    "file-import": texts.fileImportHint,
    fatal: texts.fatalHint,
  };
  return hints[mode];
}
