import type { ChatScreenTexts } from "../screen-text-keys";

// The chat screen's own texts in French.
export const CHAT_SCREEN_TEXTS_FR: ChatScreenTexts = {
  freePlaceholder: "Message à l’IA … (Entrée pour envoyer)",
  freeChatLabel: "Chat libre",
  freeChatSubtitle: "Conversation directe avec l’IA locale",
  generateReply: "Générer une réponse",
  freeChatEmpty:
    "Commence une conversation normale, pose une question ou travaille un texte ensemble.",
  senderRegion: "Expéditeur et actions permanentes du chat",
  rephrase: "✨ Reformuler",
  edit: "Editieren",
  regenerate: "Regenerate",
  authorNote: "Autoren-Notiz",
  speak: "TTS",
  insertHere: "✍️ Spielernachricht einfügen",
  quickBranch: "Créer une nouvelle branche à partir d’ici",
  delete: "Supprimer",
  deleteFromHere: "Supprimer à partir d’ici",
  saveClose: "Enregistrer et fermer",
  cancel: "Annuler",
  storyMenu: "Histoire",
  outputMenu: "Sortie",
  moreMenu: "Plus",
  toolsMenu: "Outils",
};
