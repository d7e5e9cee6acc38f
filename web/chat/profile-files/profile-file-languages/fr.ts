import type { ProfileFileTexts } from "../profile-file-text-keys";

// The profile files' texts in French.
export const PROFILE_FILE_TEXTS_FR: ProfileFileTexts = {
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
};
