import type { ChatScreenTexts } from "../screen-text-keys";

// The chat screen's own texts in Spanish.
export const CHAT_SCREEN_TEXTS_ES: ChatScreenTexts = {
  freePlaceholder: "Mensaje a la IA … (Intro para enviar)",
  freeChatLabel: "Chat libre",
  freeChatSubtitle: "Conversación directa con la IA local",
  generateReply: "Generar respuesta",
  freeChatEmpty: "Empieza una conversación normal, haz una pregunta o trabajad juntos en un texto.",
  senderRegion: "Remitente y acciones permanentes del chat",
  rephrase: "✨ Reformular",
  edit: "Editieren",
  regenerate: "Regenerate",
  authorNote: "Autoren-Notiz",
  speak: "TTS",
  insertHere: "✍️ Spielernachricht einfügen",
  quickBranch: "Crear una nueva rama desde aquí",
  delete: "Eliminar",
  deleteFromHere: "Eliminar desde aquí",
  saveClose: "Guardar y cerrar",
  cancel: "Cancelar",
  storyMenu: "Historia",
  outputMenu: "Salida",
  moreMenu: "Más",
  toolsMenu: "Herramientas",
};
