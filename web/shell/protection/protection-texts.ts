import type { EnglishBackedTable } from "../languages";

// The data-protection texts written in German and English only: German for a German interface,
// English for every other language.

export interface ProtectionTexts {
  recoverTitle: string;
  recoverHint: string;
  regenerateTitle: string;
  regenerateHint: string;
  displayTitle: string;
  displayHint: string;
  windowsTitle: string;
  windowsHint: { hello: string; account: string; off: string };
  fileExportTitle: string;
  fileExportHint: string;
  fileImportTitle: string;
  fileImportHint: string;
  fatalHint: string;
  recoveryKeyLabel: string;
  saveKeyFile: string;
  keySavedCheckbox: string;
  useRecoveryKey: string;
  formatUpdated: string;
  passwordRecovered: string;
  newKeyActive: string;
  windowsDone: { hello: string; account: string; off: string };
  statusCheckFailed: string;
  newRecoveryKey: string;
  autoLockHeading: string;
  autoLockOff: string;
  minutes: string;
  minutesRecommended: string;
  lockNow: string;
  lockRefused: string;
  windowsCardText: string;
  windowsAccount: string;
  windowsRemove: string;
  deviceNote: string;
}

export const FATAL_TITLE = "ZANTO – Datenschutzfehler";

export const PROTECTION_TEXTS: EnglishBackedTable<ProtectionTexts> = {
  de: {
    recoverTitle: "ZANTO wiederherstellen",
    recoverHint:
      "Gib deinen Wiederherstellungsschlüssel ein und lege ein neues App-Passwort fest. Der bisherige Wiederherstellungsschlüssel wird danach ungültig.",
    regenerateTitle: "Neuen Wiederherstellungsschlüssel erstellen",
    regenerateHint:
      "Bestätige dein App-Passwort. Der bisherige Wiederherstellungsschlüssel wird sofort ungültig.",
    displayTitle: "Wiederherstellungsschlüssel sichern",
    displayHint:
      "Dieser Schlüssel wird nur jetzt angezeigt. Speichere ihn getrennt vom Laptop; ohne App-Passwort oder diesen Schlüssel sind die Daten nicht wiederherstellbar.",
    windowsTitle: "Windows-Entsperrung",
    windowsHint: {
      hello:
        "Bestätige dein App-Passwort. Anschließend richtet Windows Hello die Entsperrung per PIN, Fingerabdruck oder Gesicht ein.",
      account:
        "Bestätige dein App-Passwort. ZANTO kann danach unter diesem angemeldeten Windows-Konto automatisch entsperren.",
      off: "Bestätige dein App-Passwort, um den im Windows-Anmeldespeicher hinterlegten Schlüssel zu entfernen.",
    },
    fileExportTitle: "Einzeldatei verschlüsseln",
    fileExportHint:
      "Lege ein Passwort für diese Profil- oder Lore-Datei fest. Es kann vom App-Passwort abweichen.",
    fileImportTitle: "Einzeldatei entsperren",
    fileImportHint:
      "Gib das Passwort ein, mit dem diese Profil- oder Lore-Datei verschlüsselt wurde.",
    fatalHint:
      "Die privaten Daten bleiben gesperrt, damit kein beschädigter Zustand gespeichert wird.",
    recoveryKeyLabel: "Wiederherstellungsschlüssel",
    saveKeyFile: "💾 Schlüssel als Textdatei speichern",
    keySavedCheckbox:
      "Ich habe den Wiederherstellungsschlüssel außerhalb dieses Geräts sicher gespeichert.",
    useRecoveryKey: "Schlüssel verwenden",
    formatUpdated: "Das Schutzformat wurde aktualisiert.",
    passwordRecovered: "Das App-Passwort wurde wiederhergestellt.",
    newKeyActive: "Der neue Wiederherstellungsschlüssel ist aktiv; der vorherige ist ungültig.",
    windowsDone: {
      hello: "Windows Hello ist für ZANTO eingerichtet.",
      account: "Die automatische Entsperrung für dieses Windows-Konto ist eingerichtet.",
      off: "Die Windows-Entsperrung wurde entfernt.",
    },
    statusCheckFailed:
      "Der Datenschutzstatus konnte nicht geprüft werden. Die privaten Daten werden vorsichtshalber nicht geladen.",
    newRecoveryKey: "🛟 Neuer Wiederherstellungsschlüssel",
    autoLockHeading: "Automatische Sperre bei Inaktivität",
    autoLockOff: "Aus",
    minutes: "Minuten",
    minutesRecommended: "Minuten (empfohlen)",
    lockNow: "🔒 ZANTO jetzt sperren",
    lockRefused:
      "ZANTO beendet zuerst die laufende KI-Aufgabe. Stoppe sie oder warte bis zum Abschluss und sperre dann erneut.",
    windowsCardText:
      "Windows Hello fragt bei jedem Start PIN, Fingerabdruck oder Gesicht ab. „Windows-Konto“ entsperrt automatisch und ist deshalb nur ein Komfortschutz für ein bereits angemeldetes Konto.",
    windowsAccount: "Windows-Konto",
    windowsRemove: "Windows-Entsperrung entfernen",
    deviceNote:
      "Der App-Schutz schützt gespeicherte ZANTO-Daten. Für einen gestohlenen, ausgeschalteten Laptop sollte zusätzlich die Windows-Geräteverschlüsselung oder BitLocker aktiv sein.",
  },
  en: {
    recoverTitle: "Recover ZANTO",
    recoverHint:
      "Enter your recovery key and choose a new app password. The previous recovery key becomes invalid.",
    regenerateTitle: "Create a new recovery key",
    regenerateHint:
      "Confirm your app password. The previous recovery key becomes invalid immediately.",
    displayTitle: "Save recovery key",
    displayHint:
      "This key is shown only now. Store it away from the laptop; without the app password or this key, the data cannot be recovered.",
    windowsTitle: "Windows unlock",
    windowsHint: {
      hello:
        "Confirm your app password. Windows Hello will then enable unlock by PIN, fingerprint, or face.",
      account:
        "Confirm your app password. ZANTO can then unlock automatically for this signed-in Windows account.",
      off: "Confirm your app password to remove the key stored in Windows Credential Manager.",
    },
    fileExportTitle: "Encrypt individual file",
    fileExportHint:
      "Set a password for this profile or Lore file. It may differ from the app password.",
    fileImportTitle: "Unlock individual file",
    fileImportHint: "Enter the password used to encrypt this profile or Lore file.",
    fatalHint: "Private data remains locked so that no damaged state is saved.",
    recoveryKeyLabel: "Recovery key",
    saveKeyFile: "💾 Save key as text file",
    keySavedCheckbox: "I saved the recovery key securely away from this device.",
    useRecoveryKey: "Use recovery key",
    formatUpdated: "The protection format was updated.",
    passwordRecovered: "The app password was recovered.",
    newKeyActive: "The new recovery key is active; the previous one is invalid.",
    windowsDone: {
      hello: "The Windows unlock setting was updated.",
      account: "The Windows unlock setting was updated.",
      off: "The Windows unlock setting was updated.",
    },
    statusCheckFailed:
      "The privacy status could not be checked. Private data will not be loaded as a precaution.",
    newRecoveryKey: "🛟 New recovery key",
    autoLockHeading: "Automatic lock after inactivity",
    autoLockOff: "Off",
    minutes: "minutes",
    minutesRecommended: "minutes (recommended)",
    lockNow: "🔒 Lock ZANTO now",
    lockRefused:
      "ZANTO must finish the running AI task first. Stop it or wait for completion, then lock again.",
    windowsCardText:
      "Windows Hello requests PIN, fingerprint, or face at every start. Windows account unlock is automatic and therefore only a convenience layer for an already signed-in account.",
    windowsAccount: "Windows account",
    windowsRemove: "Remove Windows unlock",
    deviceNote:
      "App protection secures stored ZANTO data. For a stolen, powered-off laptop, Windows Device Encryption or BitLocker should also be enabled.",
  },
};
