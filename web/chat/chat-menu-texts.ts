import { pick, type LanguageTable } from "../shell/languages";

// The chat header's and the "new chat" dialog's texts that the shell's string table does not
// hold.

export interface ChatMenuTexts {
  /** Title of a new free chat, and the dialog's suggestion for one. */
  freeChatTitle: string;
  /** The "new chat" dialog's line in the free context. */
  newFreeChatIntro: string;
  /** The free chat's settings button and dialog. */
  chatSettings: string;
}

const CHAT_MENU_TEXTS: LanguageTable<ChatMenuTexts> = {
  de: {
    freeChatTitle: "Freier Chat",
    newFreeChatIntro: "Neuer unabhängiger Gesprächsverlauf mit der lokalen KI",
    chatSettings: "Chat-Einstellungen",
  },
  en: {
    freeChatTitle: "Free Chat",
    newFreeChatIntro: "New independent conversation with the local AI",
    chatSettings: "Chat settings",
  },
  fr: {
    freeChatTitle: "Chat libre",
    newFreeChatIntro: "Nouvelle conversation indépendante avec l’IA locale",
    chatSettings: "Paramètres du chat",
  },
  es: {
    freeChatTitle: "Chat libre",
    newFreeChatIntro: "Nueva conversación independiente con la IA local",
    chatSettings: "Ajustes del chat",
  },
  it: {
    freeChatTitle: "Chat libera",
    newFreeChatIntro: "Nuova conversazione indipendente con l’IA locale",
    chatSettings: "Impostazioni della chat",
  },
  pl: {
    freeChatTitle: "Wolny czat",
    newFreeChatIntro: "Nowa, niezależna rozmowa z lokalną SI",
    chatSettings: "Ustawienia czatu",
  },
  nl: {
    freeChatTitle: "Vrije chat",
    newFreeChatIntro: "Nieuw, onafhankelijk gesprek met de lokale AI",
    chatSettings: "Chatinstellingen",
  },
};

export function chatMenuTexts(language: string): ChatMenuTexts {
  return pick(CHAT_MENU_TEXTS, language);
}
