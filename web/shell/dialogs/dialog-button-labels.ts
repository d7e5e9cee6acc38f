import type { EnglishBackedTable } from "../languages";

export interface DialogButtonLabels {
  readonly ok: string;
  readonly confirm: string;
  readonly cancel: string;
}

/** The default buttons of the app dialogs; a language missing here reads English. */
export const DIALOG_BUTTON_LABELS: EnglishBackedTable<DialogButtonLabels> = {
  de: { ok: "OK", confirm: "Bestätigen", cancel: "Abbrechen" },
  en: { ok: "OK", confirm: "Confirm", cancel: "Cancel" },
  fr: { ok: "OK", confirm: "Confirmer", cancel: "Annuler" },
  es: { ok: "Aceptar", confirm: "Confirmar", cancel: "Cancelar" },
  it: { ok: "OK", confirm: "Conferma", cancel: "Annulla" },
  pl: { ok: "OK", confirm: "Potwierdź", cancel: "Anuluj" },
  nl: { ok: "OK", confirm: "Bevestigen", cancel: "Annuleren" },
};
