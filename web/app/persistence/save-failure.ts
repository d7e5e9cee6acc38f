import { pick } from "../../shell/languages";

// The one dialog that tells the user a save failed. While it is on screen, further failures are
// only logged: a failing store must not bury the page under dialogs.

export const SAVE_FAILED_STRINGS = {
  de: {
    title: "Speichern fehlgeschlagen",
    message:
      "ZANTO konnte die Änderungen nicht sicher speichern. Die App bleibt geöffnet. Exportiere vorsichtshalber eine Sicherung und versuche es erneut.",
  },
  en: {
    title: "Saving failed",
    message:
      "ZANTO could not save the changes safely. The app remains open. Export a backup as a precaution and try again.",
  },
  fr: {
    title: "Échec de l’enregistrement",
    message:
      "ZANTO n’a pas pu enregistrer les modifications en toute sécurité. L’application reste ouverte. Exportez une sauvegarde par précaution et réessayez.",
  },
  es: {
    title: "Error al guardar",
    message:
      "ZANTO no pudo guardar los cambios de forma segura. La aplicación permanece abierta. Exporta una copia de seguridad por precaución e inténtalo de nuevo.",
  },
  it: {
    title: "Salvataggio non riuscito",
    message:
      "ZANTO non ha potuto salvare le modifiche in modo sicuro. L’app rimane aperta. Esporta una copia di sicurezza e riprova.",
  },
  pl: {
    title: "Zapisywanie nie powiodło się",
    message:
      "ZANTO nie zdołał bezpiecznie zapisać zmian. Aplikacja pozostaje otwarta. Dla bezpieczeństwa wyeksportuj kopię zapasową i spróbuj ponownie.",
  },
  nl: {
    title: "Opslaan mislukt",
    message:
      "ZANTO kon de wijzigingen niet veilig opslaan. De app blijft geopend. Exporteer voor de zekerheid een back-up en probeer het opnieuw.",
  },
};

/** The message box of the dialog service, as far as the failure report needs it. */
export type ShowMessage = (
  text: string,
  options: { title: string; kind: "error" },
) => Promise<void>;

export type ReportSaveFailure = (error: unknown) => Promise<void>;

export function createSaveFailureReport(
  showMessage: ShowMessage,
  language: () => string,
): ReportSaveFailure {
  let saveFailureDialogShown = false;
  return async (error) => {
    console.error("State save failed:", error);
    if (saveFailureDialogShown) return;
    saveFailureDialogShown = true;
    const strings = pick(SAVE_FAILED_STRINGS, language());
    const detail = error instanceof Error ? error.message : String(error);
    try {
      await showMessage(`${strings.message}\n\n${detail}`, { title: strings.title, kind: "error" });
    } finally {
      saveFailureDialogShown = false;
    }
  };
}
