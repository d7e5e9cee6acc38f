import { textsOnFirstUse } from "../i18n";
import type { DataProtectionStrings } from "./data-protection-string-keys";

// German and English are part of the first screen's code; each other language is a chunk of
// its own that loads before the page shows it.

const de: DataProtectionStrings = {
  sectionTitle: "Passwortschutz & Verschlüsselung",
  protected: "Private App-Daten sind verschlüsselt",
  unprotected: "Private App-Daten sind nicht verschlüsselt",
  protectedHint:
    "Chats, Profile, Gruppen, Lore, Szenen und private Einstellungen werden verschlüsselt in der lokalen Datenbank gespeichert. Das Passwort selbst wird nicht gespeichert.",
  unprotectedHint:
    "Wer Zugriff auf diesen Rechner oder eine Kopie der Datenbank erhält, kann die privaten ZANTO-Daten ohne weiteren Schutz lesen.",
  algorithm: "Verfahren",
  enable: "🔐 Schutz einrichten",
  change: "🔑 Passwort ändern",
  disable: "🔓 Schutz deaktivieren",
  firstTitle: "Private Daten schützen?",
  firstFreshHint:
    "ZANTO kann deine künftigen Chats und Profile mit einem Passwort verschlüsseln. Das wird besonders für Laptops empfohlen.",
  firstExistingHint:
    "ZANTO hat bereits private App-Daten gefunden. Du kannst sie jetzt in einem einzigen, sicheren Vorgang verschlüsseln.",
  protectNow: "Jetzt schützen",
  later: "Später entscheiden",
  setupTitle: "Passwortschutz einrichten",
  setupHint:
    "Wähle ein Passwort mit mindestens 10 Zeichen. Danach zeigt ZANTO einmalig einen zusätzlichen Wiederherstellungsschlüssel an.",
  unlockTitle: "ZANTO entsperren",
  unlockHint:
    "Gib dein Passwort ein. Erst danach werden Chats, Profile und andere private Daten geladen.",
  changeTitle: "Passwort ändern",
  changeHint:
    "Das neue Passwort schützt denselben zufälligen Datenschlüssel; die verschlüsselten Chatdaten müssen dafür nicht neu geschrieben werden.",
  disableTitle: "Passwortschutz deaktivieren",
  disableHint:
    "Die privaten Daten werden danach wieder unverschlüsselt auf dem Rechner gespeichert.",
  backupExportTitle: "Verschlüsselte Sicherung",
  backupExportHint:
    "Lege für diese Sicherung ein Passwort fest. Es darf vom App-Passwort abweichen und kann nicht wiederhergestellt werden.",
  backupImportTitle: "Sicherung entsperren",
  backupImportHint: "Gib das Passwort ein, mit dem diese Sicherungsdatei verschlüsselt wurde.",
  legacyBackupWarning:
    "Diese ältere JSON-Sicherung ist unverschlüsselt. Ihr Inhalt kann persönliche Chats und Profile im Klartext enthalten. Trotzdem importieren?",
  password: "Passwort",
  currentPassword: "Bisheriges Passwort",
  newPassword: "Neues Passwort",
  confirmPassword: "Passwort wiederholen",
  show: "Anzeigen",
  hide: "Verbergen",
  continue: "Fortfahren",
  cancel: "Abbrechen",
  exit: "ZANTO beenden",
  working: "Daten werden sicher verarbeitet …",
  minLength: "Das Passwort muss mindestens 10 Zeichen lang sein.",
  mismatch: "Die beiden Passwörter stimmen nicht überein.",
  enabledSuccess: "Der Passwortschutz ist aktiv. Die privaten App-Daten sind jetzt verschlüsselt.",
  changedSuccess: "Das Passwort wurde geändert.",
  disabledSuccess:
    "Der Passwortschutz ist deaktiviert. Die lokalen App-Daten liegen wieder unverschlüsselt vor.",
  backupExportSuccess:
    "Die verschlüsselte Sicherung wurde erstellt. Bewahre ihr Passwort getrennt und sicher auf.",
};

const en: DataProtectionStrings = {
  sectionTitle: "Password protection & encryption",
  protected: "Private app data is encrypted",
  unprotected: "Private app data is not encrypted",
  protectedHint:
    "Chats, profiles, groups, Lore, scenes, and private settings are encrypted in the local database. The password itself is never stored.",
  unprotectedHint:
    "Anyone with access to this computer or a copy of the database can read private ZANTO data without another barrier.",
  algorithm: "Method",
  enable: "🔐 Set up protection",
  change: "🔑 Change password",
  disable: "🔓 Disable protection",
  firstTitle: "Protect private data?",
  firstFreshHint:
    "ZANTO can encrypt future chats and profiles with a password. This is especially recommended for laptops.",
  firstExistingHint:
    "ZANTO found existing private app data. You can encrypt it now in one safe operation.",
  protectNow: "Protect now",
  later: "Decide later",
  setupTitle: "Set up password protection",
  setupHint:
    "Choose a password of at least 10 characters. ZANTO will then show an additional recovery key once.",
  unlockTitle: "Unlock ZANTO",
  unlockHint:
    "Enter your password. Chats, profiles, and other private data are loaded only afterwards.",
  changeTitle: "Change password",
  changeHint:
    "The new password protects the same random data key; encrypted chat data does not need to be rewritten.",
  disableTitle: "Disable password protection",
  disableHint: "Private data will then be stored unencrypted on this computer again.",
  backupExportTitle: "Encrypted backup",
  backupExportHint:
    "Set a password for this backup. It may differ from the app password and cannot be recovered.",
  backupImportTitle: "Unlock backup",
  backupImportHint: "Enter the password used to encrypt this backup file.",
  legacyBackupWarning:
    "This older JSON backup is unencrypted. It may contain personal chats and profiles in plain text. Import it anyway?",
  password: "Password",
  currentPassword: "Current password",
  newPassword: "New password",
  confirmPassword: "Repeat password",
  show: "Show",
  hide: "Hide",
  continue: "Continue",
  cancel: "Cancel",
  exit: "Exit ZANTO",
  working: "Processing data securely …",
  minLength: "The password must be at least 10 characters long.",
  mismatch: "The two passwords do not match.",
  enabledSuccess: "Password protection is active. Private app data is now encrypted.",
  changedSuccess: "The password was changed.",
  disabledSuccess: "Password protection is disabled. Local app data is unencrypted again.",
  backupExportSuccess: "The encrypted backup was created. Keep its password separately and safely.",
};

const PROTECTION_TEXTS = textsOnFirstUse<DataProtectionStrings>(
  { de, en },
  {
    fr: () => import("./later-languages/fr").then((texts) => texts.DATA_PROTECTION_STRINGS_FR),
    es: () => import("./later-languages/es").then((texts) => texts.DATA_PROTECTION_STRINGS_ES),
    it: () => import("./later-languages/it").then((texts) => texts.DATA_PROTECTION_STRINGS_IT),
    pl: () => import("./later-languages/pl").then((texts) => texts.DATA_PROTECTION_STRINGS_PL),
    nl: () => import("./later-languages/nl").then((texts) => texts.DATA_PROTECTION_STRINGS_NL),
  },
);

/** The data-protection texts of the languages loaded so far. */
export const DATA_PROTECTION_STRINGS = PROTECTION_TEXTS.table;

/** Loads a language's data-protection texts; false when they did not load. */
export const loadDataProtectionStrings = PROTECTION_TEXTS.load;
