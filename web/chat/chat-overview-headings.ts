import { pick, type LanguageTable } from "../shell/languages";

// The chat overview's headings. They come with the first screen, as the left panel's chats
// block is headed like the overview of the selected profile's chats; the overview's other texts
// load with its dialog (chat-overview-texts.ts). "{name}" stands for the selected profile's name.

export interface ChatOverviewHeadings {
  title: string;
  chatsWith: string;
  chatsBy: string;
  chatsForGroup: string;
}

const CHAT_OVERVIEW_HEADINGS: LanguageTable<ChatOverviewHeadings> = {
  de: {
    title: "Chat-Übersicht",
    chatsWith: "Chats mit {name}",
    chatsBy: "Chats von {name}",
    chatsForGroup: "Chats der Gruppe {name}",
  },
  en: {
    title: "Chat overview",
    chatsWith: "Chats with {name}",
    chatsBy: "Chats by {name}",
    chatsForGroup: "Chats for group {name}",
  },
  fr: {
    title: "Vue d’ensemble des chats",
    chatsWith: "Chats avec {name}",
    chatsBy: "Chats de {name}",
    chatsForGroup: "Chats du groupe {name}",
  },
  es: {
    title: "Resumen de chats",
    chatsWith: "Chats con {name}",
    chatsBy: "Chats de {name}",
    chatsForGroup: "Chats del grupo {name}",
  },
  it: {
    title: "Panoramica delle chat",
    chatsWith: "Chat con {name}",
    chatsBy: "Chat di {name}",
    chatsForGroup: "Chat del gruppo {name}",
  },
  pl: {
    title: "Przegląd czatów",
    chatsWith: "Czaty z {name}",
    chatsBy: "Czaty gracza {name}",
    chatsForGroup: "Czaty grupy {name}",
  },
  nl: {
    title: "Chatoverzicht",
    chatsWith: "Chats met {name}",
    chatsBy: "Chats van {name}",
    chatsForGroup: "Chats van groep {name}",
  },
};

export function chatOverviewHeadings(language: string): ChatOverviewHeadings {
  return pick(CHAT_OVERVIEW_HEADINGS, language);
}
