import type { ProfileFileTexts } from "../profile-file-text-keys";

// The profile files' texts in Dutch.
export const PROFILE_FILE_TEXTS_NL: ProfileFileTexts = {
  save: "Profiel opslaan",
  load: "Profiel laden",
  title: "ZANTO-profielbestand",
  character: "personage",
  player: "speler",
  fileTooLarge: "Het versleutelde profielbestand is groter dan 12 MB en is niet geladen.",
  invalidFile: "Dit bestand is geen geldig afzonderlijk ZANTO-profiel.",
  newerFile:
    "Het profielbestand komt uit een nieuwere ZANTO-versie en kan nog niet veilig worden geladen.",
  wrongType:
    "Het bestand bevat een {actual} in plaats van een {expected}. Laad het in het passende profielgedeelte.",
  invalidName: "Het profiel heeft een geldige naam van hoogstens 160 tekens nodig.",
  invalidData: "Het profielbestand bevat ongeldige of te grote tekstvelden.",
  invalidAvatar: "De ingesloten avatar is ongeldig of te groot.",
  invalidVoice: "De opgeslagen stem is geen geldige WAV-bestandsnaam.",
  exportTooLarge:
    "Het profiel is te groot voor een afzonderlijk profielbestand. Kies de avatar opnieuw of verklein de profielgegevens.",
  missingProfile: "Het geselecteerde profiel is niet gevonden.",
  saved: "‘{name}’ is opgeslagen als zelfstandig profielbestand.",
  loaded:
    "‘{name}’ is geladen als nieuwe {type}. Bestaande profielen en chats zijn niet overschreven.",
  voiceHint:
    "Het profielbestand bevat alleen de namen van de TTS-stemmen, niet de WAV-bestanden zelf.",
};
