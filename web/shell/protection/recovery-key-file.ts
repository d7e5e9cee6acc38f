// The text file a user keeps the recovery key in. It is German in every interface language, so
// the file reads the same whoever finds it.

export const RECOVERY_KEY_FILE_NAME = "ZANTO_Wiederherstellungsschluessel.txt";
export const RECOVERY_KEY_FILE_TYPE = "text/plain;charset=utf-8";

/** Seven lines joined by line feeds, with no line feed at the end. */
export function recoveryKeyFileText(recoveryKey: string, createdAt: string): string {
  return [
    "ZANTO – Wiederherstellungsschlüssel",
    `Erstellt: ${createdAt}`,
    "",
    recoveryKey,
    "",
    "Bewahre diese Datei getrennt vom geschützten Laptop auf.",
    "Der Schlüssel ersetzt bei Verlust des App-Passworts das Passwort und wird von ZANTO nicht im Klartext gespeichert.",
  ].join("\n");
}
