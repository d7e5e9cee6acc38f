import type { ProfileFileTexts } from "../profile-file-text-keys";

// The profile files' texts in Spanish.
export const PROFILE_FILE_TEXTS_ES: ProfileFileTexts = {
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
};
