import type { LanguageTable } from "../../shell/languages";

// The texts of quitting and of the fatal load, by interface language.

interface QuitStrings {
  button: string;
  pending: string;
  hint: string;
  title: string;
  message: string;
  confirm: string;
  cancel: string;
  failed: string;
}

export const QUIT_STRINGS: LanguageTable<QuitStrings> = {
  de: {
    button: "⏻ Beenden",
    pending: "Beende …",
    hint: "ZANTO beenden (Esc)",
    title: "ZANTO beenden?",
    message:
      "ZANTO wirklich beenden?\n\nAlle Änderungen werden vorher gespeichert. Laufende Text- und Sprachausgaben sowie ein von ZANTO gestarteter KoboldCpp-Prozess werden beendet.",
    confirm: "Beenden",
    cancel: "Abbrechen",
    failed: "ZANTO konnte nicht geschlossen werden.",
  },
  en: {
    button: "⏻ Exit",
    pending: "Exiting …",
    hint: "Exit ZANTO (Esc)",
    title: "Exit ZANTO?",
    message:
      "Do you really want to exit ZANTO?\n\nAll changes are saved first. Active text and speech output and a KoboldCpp process started by ZANTO will be stopped.",
    confirm: "Exit",
    cancel: "Cancel",
    failed: "ZANTO could not be closed.",
  },
  fr: {
    button: "⏻ Quitter",
    pending: "Fermeture …",
    hint: "Quitter ZANTO (Échap)",
    title: "Quitter ZANTO ?",
    message:
      "Voulez-vous vraiment quitter ZANTO ?\n\nToutes les modifications seront d’abord enregistrées. Les sorties texte et vocales actives ainsi que tout processus KoboldCpp lancé par ZANTO seront arrêtés.",
    confirm: "Quitter",
    cancel: "Annuler",
    failed: "ZANTO n’a pas pu être fermé.",
  },
  es: {
    button: "⏻ Salir",
    pending: "Saliendo …",
    hint: "Salir de ZANTO (Esc)",
    title: "¿Salir de ZANTO?",
    message:
      "¿Realmente quieres salir de ZANTO?\n\nPrimero se guardarán todos los cambios. Se detendrán la salida de texto y voz activa y cualquier proceso KoboldCpp iniciado por ZANTO.",
    confirm: "Salir",
    cancel: "Cancelar",
    failed: "No se pudo cerrar ZANTO.",
  },
  it: {
    button: "⏻ Esci",
    pending: "Chiusura …",
    hint: "Esci da ZANTO (Esc)",
    title: "Uscire da ZANTO?",
    message:
      "Vuoi davvero uscire da ZANTO?\n\nTutte le modifiche verranno prima salvate. L’output di testo e vocale attivo e ogni processo KoboldCpp avviato da ZANTO verranno arrestati.",
    confirm: "Esci",
    cancel: "Annulla",
    failed: "Impossibile chiudere ZANTO.",
  },
  pl: {
    button: "⏻ Zakończ",
    pending: "Zamykanie …",
    hint: "Zakończ ZANTO (Esc)",
    title: "Zakończyć ZANTO?",
    message:
      "Czy na pewno zakończyć ZANTO?\n\nWszystkie zmiany zostaną najpierw zapisane. Trwające generowanie tekstu i mowy oraz proces KoboldCpp uruchomiony przez ZANTO zostaną zatrzymane.",
    confirm: "Zakończ",
    cancel: "Anuluj",
    failed: "Nie udało się zamknąć ZANTO.",
  },
  nl: {
    button: "⏻ Afsluiten",
    pending: "Afsluiten …",
    hint: "ZANTO afsluiten (Esc)",
    title: "ZANTO afsluiten?",
    message:
      "Wil je ZANTO echt afsluiten?\n\nAlle wijzigingen worden eerst opgeslagen. Actieve tekst- en spraakuitvoer en een door ZANTO gestart KoboldCpp-proces worden gestopt.",
    confirm: "Afsluiten",
    cancel: "Annuleren",
    failed: "ZANTO kon niet worden afgesloten.",
  },
};

/** Shown on the fatal screen above the error; German for "de", English otherwise. */
export function fatalLoadText(language: string): string {
  return language === "de"
    ? "Die privaten App-Daten konnten nicht vollständig und sicher geladen werden. ZANTO speichert vorsichtshalber keine Ersatzdaten."
    : "Private app data could not be loaded completely and safely. ZANTO will not save replacement data as a precaution.";
}
