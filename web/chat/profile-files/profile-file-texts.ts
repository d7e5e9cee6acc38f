import { textsOnFirstUse } from "../../shell/i18n";
import type { ProfileFileTexts } from "./profile-file-text-keys";

// The profile files' texts. {actual}, {expected} and {type} take the kind words of the same
// language, {name} the profile's name. German and English are part of the first screen's code;
// each other language is a chunk of its own that loads before the page shows it.

const de: ProfileFileTexts = {
  save: "Profil speichern",
  load: "Profil laden",
  title: "ZANTO-Profildatei",
  character: "Charakter",
  player: "Spieler",
  fileTooLarge: "Die verschlüsselte Profildatei ist größer als 12 MB und wird nicht geladen.",
  invalidFile: "Diese Datei ist kein gültiges einzelnes ZANTO-Profil.",
  newerFile:
    "Die Profildatei stammt aus einer neueren ZANTO-Version und kann noch nicht sicher geladen werden.",
  wrongType: "Die Datei enthält {actual} statt {expected}. Lade sie im passenden Profilbereich.",
  invalidName: "Das Profil benötigt einen gültigen Namen mit höchstens 160 Zeichen.",
  invalidData: "Die Profildatei enthält ungültige oder zu große Textfelder.",
  invalidAvatar: "Der eingebettete Avatar ist ungültig oder zu groß.",
  invalidVoice: "Die gespeicherte Stimme ist kein gültiger WAV-Dateiname.",
  exportTooLarge:
    "Das Profil ist für eine einzelne Profildatei zu groß. Wähle den Avatar erneut aus oder verkleinere die Profildaten.",
  missingProfile: "Das ausgewählte Profil wurde nicht gefunden.",
  saved: "„{name}“ wurde als eigenständige Profildatei gespeichert.",
  loaded:
    "„{name}“ wurde als neuer {type} geladen. Vorhandene Profile und Chats wurden nicht überschrieben.",
  voiceHint: "Die Profildatei enthält nur die Namen der TTS-Stimmen, nicht die WAV-Dateien selbst.",
};

const en: ProfileFileTexts = {
  save: "Save profile",
  load: "Load profile",
  title: "ZANTO profile file",
  character: "character",
  player: "player",
  fileTooLarge: "The encrypted profile file is larger than 12 MB and was not loaded.",
  invalidFile: "This file is not a valid individual ZANTO profile.",
  newerFile:
    "The profile file was created by a newer ZANTO version and cannot yet be loaded safely.",
  wrongType:
    "The file contains a {actual} instead of a {expected}. Load it from the matching profile section.",
  invalidName: "The profile needs a valid name of no more than 160 characters.",
  invalidData: "The profile file contains invalid or oversized text fields.",
  invalidAvatar: "The embedded avatar is invalid or too large.",
  invalidVoice: "The saved voice is not a valid WAV file name.",
  exportTooLarge:
    "The profile is too large for an individual profile file. Select the avatar again or reduce the profile data.",
  missingProfile: "The selected profile was not found.",
  saved: "“{name}” was saved as an independent profile file.",
  loaded: "“{name}” was loaded as a new {type}. Existing profiles and chats were not overwritten.",
  voiceHint: "The profile file contains only TTS voice names, not the WAV files themselves.",
};

const PROFILE_FILE_LANGUAGE_TEXTS = textsOnFirstUse<ProfileFileTexts>(
  { de, en },
  {
    fr: () => import("./profile-file-languages/fr").then((texts) => texts.PROFILE_FILE_TEXTS_FR),
    es: () => import("./profile-file-languages/es").then((texts) => texts.PROFILE_FILE_TEXTS_ES),
    it: () => import("./profile-file-languages/it").then((texts) => texts.PROFILE_FILE_TEXTS_IT),
    pl: () => import("./profile-file-languages/pl").then((texts) => texts.PROFILE_FILE_TEXTS_PL),
    nl: () => import("./profile-file-languages/nl").then((texts) => texts.PROFILE_FILE_TEXTS_NL),
  },
);

/** The profile files' texts of the languages loaded so far. */
export const PROFILE_FILE_TEXTS = PROFILE_FILE_LANGUAGE_TEXTS.table;

/** Loads a language's profile file texts; false when they did not load. */
export const loadProfileFileTexts = PROFILE_FILE_LANGUAGE_TEXTS.load;

/** The note under the saved text: German in German, English in every other language. */
export function encryptedFileNote(lang: string): string {
  return lang === "de"
    ? "Die Datei ist mit einem eigenen Passwort verschlüsselt."
    : "The file is encrypted with its own password.";
}
