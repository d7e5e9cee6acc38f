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
