import type { LanguageTable } from "../../shell/languages";

// The profile files' texts. {actual}, {expected} and {type} take the kind words of the same
// language, {name} the profile's name.

export interface ProfileFileTexts {
  readonly save: string;
  readonly load: string;
  readonly title: string;
  readonly character: string;
  readonly player: string;
  readonly fileTooLarge: string;
  readonly invalidFile: string;
  readonly newerFile: string;
  readonly wrongType: string;
  readonly invalidName: string;
  readonly invalidData: string;
  readonly invalidAvatar: string;
  readonly invalidVoice: string;
  readonly exportTooLarge: string;
  readonly missingProfile: string;
  readonly saved: string;
  readonly loaded: string;
  readonly voiceHint: string;
}

export type ProfileFileTextKey = Exclude<
  keyof ProfileFileTexts,
  "save" | "load" | "title" | "character" | "player" | "saved" | "loaded" | "voiceHint"
>;

export const PROFILE_FILE_TEXTS: LanguageTable<ProfileFileTexts> = {
  de: {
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
    voiceHint:
      "Die Profildatei enthält nur die Namen der TTS-Stimmen, nicht die WAV-Dateien selbst.",
  },
  en: {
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
    loaded:
      "“{name}” was loaded as a new {type}. Existing profiles and chats were not overwritten.",
    voiceHint: "The profile file contains only TTS voice names, not the WAV files themselves.",
  },
  fr: {
    save: "Enregistrer le profil",
    load: "Charger un profil",
    title: "Fichier de profil ZANTO",
    character: "personnage",
    player: "joueur",
    fileTooLarge: "Le fichier de profil chiffré dépasse 12 Mo et n’a pas été chargé.",
    invalidFile: "Ce fichier n’est pas un profil ZANTO individuel valide.",
    newerFile:
      "Le fichier de profil provient d’une version plus récente de ZANTO et ne peut pas encore être chargé en toute sécurité.",
    wrongType:
      "Le fichier contient un {actual} au lieu d’un {expected}. Charge-le dans la section de profil correspondante.",
    invalidName: "Le profil a besoin d’un nom valide de 160 caractères au maximum.",
    invalidData: "Le fichier de profil contient des champs de texte invalides ou trop grands.",
    invalidAvatar: "L’avatar intégré est invalide ou trop grand.",
    invalidVoice: "La voix enregistrée n’est pas un nom de fichier WAV valide.",
    exportTooLarge:
      "Le profil est trop grand pour un fichier de profil individuel. Choisis à nouveau l’avatar ou réduis les données du profil.",
    missingProfile: "Le profil sélectionné est introuvable.",
    saved: "« {name} » a été enregistré comme fichier de profil indépendant.",
    loaded:
      "« {name} » a été chargé comme nouveau {type}. Les profils et chats existants n’ont pas été écrasés.",
    voiceHint:
      "Le fichier de profil contient uniquement les noms des voix TTS, pas les fichiers WAV eux-mêmes.",
  },
  es: {
    save: "Guardar perfil",
    load: "Cargar perfil",
    title: "Archivo de perfil de ZANTO",
    character: "personaje",
    player: "jugador",
    fileTooLarge: "El archivo de perfil cifrado supera los 12 MB y no se ha cargado.",
    invalidFile: "Este archivo no es un perfil individual válido de ZANTO.",
    newerFile:
      "El archivo de perfil procede de una versión más reciente de ZANTO y todavía no se puede cargar de forma segura.",
    wrongType:
      "El archivo contiene un {actual} en lugar de un {expected}. Cárgalo en la sección de perfil correspondiente.",
    invalidName: "El perfil necesita un nombre válido de 160 caracteres como máximo.",
    invalidData: "El archivo de perfil contiene campos de texto no válidos o demasiado grandes.",
    invalidAvatar: "El avatar incrustado no es válido o es demasiado grande.",
    invalidVoice: "La voz guardada no es un nombre de archivo WAV válido.",
    exportTooLarge:
      "El perfil es demasiado grande para un archivo de perfil individual. Vuelve a elegir el avatar o reduce los datos del perfil.",
    missingProfile: "No se ha encontrado el perfil seleccionado.",
    saved: "«{name}» se ha guardado como archivo de perfil independiente.",
    loaded:
      "«{name}» se ha cargado como nuevo {type}. Los perfiles y chats existentes no se han sobrescrito.",
    voiceHint:
      "El archivo de perfil solo contiene los nombres de las voces TTS, no los archivos WAV.",
  },
  it: {
    save: "Salva profilo",
    load: "Carica profilo",
    title: "File di profilo ZANTO",
    character: "personaggio",
    player: "giocatore",
    fileTooLarge: "Il file di profilo cifrato supera i 12 MB e non è stato caricato.",
    invalidFile: "Questo file non è un profilo ZANTO singolo valido.",
    newerFile:
      "Il file di profilo proviene da una versione più recente di ZANTO e non può ancora essere caricato in modo sicuro.",
    wrongType:
      "Il file contiene un {actual} invece di un {expected}. Caricalo nella sezione profilo corrispondente.",
    invalidName: "Il profilo richiede un nome valido di massimo 160 caratteri.",
    invalidData: "Il file di profilo contiene campi di testo non validi o troppo grandi.",
    invalidAvatar: "L’avatar incorporato non è valido o è troppo grande.",
    invalidVoice: "La voce salvata non è un nome di file WAV valido.",
    exportTooLarge:
      "Il profilo è troppo grande per un singolo file di profilo. Scegli di nuovo l’avatar o riduci i dati del profilo.",
    missingProfile: "Il profilo selezionato non è stato trovato.",
    saved: "«{name}» è stato salvato come file di profilo indipendente.",
    loaded:
      "«{name}» è stato caricato come nuovo {type}. I profili e le chat esistenti non sono stati sovrascritti.",
    voiceHint: "Il file di profilo contiene solo i nomi delle voci TTS, non i file WAV stessi.",
  },
  pl: {
    save: "Zapisz profil",
    load: "Wczytaj profil",
    title: "Plik profilu ZANTO",
    character: "postać",
    player: "gracz",
    fileTooLarge: "Zaszyfrowany plik profilu jest większy niż 12 MB i nie został wczytany.",
    invalidFile: "Ten plik nie jest prawidłowym pojedynczym profilem ZANTO.",
    newerFile:
      "Plik profilu pochodzi z nowszej wersji ZANTO i nie może jeszcze zostać bezpiecznie wczytany.",
    wrongType:
      "Plik zawiera typ {actual} zamiast {expected}. Wczytaj go w odpowiedniej sekcji profili.",
    invalidName: "Profil wymaga prawidłowej nazwy o długości najwyżej 160 znaków.",
    invalidData: "Plik profilu zawiera nieprawidłowe lub zbyt duże pola tekstowe.",
    invalidAvatar: "Osadzony awatar jest nieprawidłowy lub zbyt duży.",
    invalidVoice: "Zapisany głos nie jest prawidłową nazwą pliku WAV.",
    exportTooLarge:
      "Profil jest zbyt duży na pojedynczy plik profilu. Wybierz ponownie awatar lub zmniejsz dane profilu.",
    missingProfile: "Nie znaleziono wybranego profilu.",
    saved: "„{name}” zapisano jako samodzielny plik profilu.",
    loaded:
      "„{name}” wczytano jako nowy profil typu {type}. Istniejące profile i czaty nie zostały nadpisane.",
    voiceHint: "Plik profilu zawiera tylko nazwy głosów TTS, a nie same pliki WAV.",
  },
  nl: {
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
  },
};

/** The note under the saved text: German in German, English in every other language. */
export function encryptedFileNote(lang: string): string {
  return lang === "de"
    ? "Die Datei ist mit einem eigenen Passwort verschlüsselt."
    : "The file is encrypted with its own password.";
}
