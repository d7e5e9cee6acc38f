import type { LanguageTable } from "../../shell/languages";

// The backup's own messages; the rest come from the base strings and the data-protection table.

export const BACKUP_TEXTS = {
  de: {
    tooLarge:
      "Die Sicherungsdatei ist größer als 280 MB und kann aus Sicherheitsgründen nicht importiert werden.",
    unreadable: "Die Sicherungsdatei konnte nicht gelesen werden.",
  },
  en: {
    tooLarge: "The backup is larger than 280 MB and cannot be imported safely.",
    unreadable: "The backup file could not be read.",
  },
} as const;

export const IMPORT_TITLE = "Import";
/** The failure after the checks reads the same in every language. */
export const IMPORT_FAILED = { message: "Error importing database.", title: "Error" } as const;

export function backupTexts(lang: string) {
  return lang === "de" ? BACKUP_TEXTS.de : BACKUP_TEXTS.en;
}

/** What the busy view says while the backup's long steps run, in every interface language. */
export interface BackupWorkTexts {
  /** The chosen file crossing to the native side and being decrypted there. */
  readonly decrypting: string;
  /** The backup's state taking the place of the current one and its one write. */
  readonly restoring: string;
  /** The state being encrypted and offered as a file. */
  readonly encrypting: string;
}

export const BACKUP_WORK_TEXTS: LanguageTable<BackupWorkTexts> = {
  de: {
    decrypting: "Die Sicherungsdatei wird gelesen und entschlüsselt …",
    restoring: "Die Daten werden wiederhergestellt und gespeichert …",
    encrypting: "Die Sicherung wird verschlüsselt und geschrieben …",
  },
  en: {
    decrypting: "Reading and decrypting the backup file …",
    restoring: "Restoring and saving the data …",
    encrypting: "Encrypting and writing the backup …",
  },
  fr: {
    decrypting: "Lecture et déchiffrement du fichier de sauvegarde …",
    restoring: "Restauration et enregistrement des données …",
    encrypting: "Chiffrement et écriture de la sauvegarde …",
  },
  es: {
    decrypting: "Leyendo y descifrando el archivo de copia de seguridad …",
    restoring: "Restaurando y guardando los datos …",
    encrypting: "Cifrando y escribiendo la copia de seguridad …",
  },
  it: {
    decrypting: "Lettura e decrittografia del file di backup …",
    restoring: "Ripristino e salvataggio dei dati …",
    encrypting: "Crittografia e scrittura del backup …",
  },
  pl: {
    decrypting: "Odczytywanie i odszyfrowywanie pliku kopii zapasowej …",
    restoring: "Przywracanie i zapisywanie danych …",
    encrypting: "Szyfrowanie i zapisywanie kopii zapasowej …",
  },
  nl: {
    decrypting: "Het back-upbestand wordt gelezen en ontsleuteld …",
    restoring: "De gegevens worden hersteld en opgeslagen …",
    encrypting: "De back-up wordt versleuteld en weggeschreven …",
  },
};
