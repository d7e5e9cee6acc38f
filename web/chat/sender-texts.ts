import type { LanguageTable } from "../shell/languages";

// Names shown for turns that the chat's own player did not write.

export const NARRATOR_NAME: LanguageTable<string> = {
  de: "Erzähler",
  en: "Narrator",
  fr: "Narrateur",
  es: "Narrador",
  it: "Narratore",
  pl: "Narrator",
  nl: "Verteller",
};

export const GUEST_BADGE: LanguageTable<string> = {
  de: "Gastfigur",
  en: "Guest figure",
  fr: "Personnage invité",
  es: "Personaje invitado",
  it: "Personaggio ospite",
  pl: "Postać gościnna",
  nl: "Gastpersonage",
};
