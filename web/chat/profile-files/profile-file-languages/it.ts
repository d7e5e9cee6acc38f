import type { ProfileFileTexts } from "../profile-file-text-keys";

// The profile files' texts in Italian.
export const PROFILE_FILE_TEXTS_IT: ProfileFileTexts = {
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
};
