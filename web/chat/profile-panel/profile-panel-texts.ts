import type { EnglishBackedTable, LanguageTable } from "../../shell/languages";

// The profile panel's own texts; the tab names and the buttons it shares with other views come
// from the base table.

export interface ProfilePanelTexts {
  readonly chatsTotal: string;
  readonly allChats: string;
  readonly personalChats: string;
}

export const PROFILE_PANEL_TEXTS: LanguageTable<ProfilePanelTexts> = {
  de: { chatsTotal: "Chats insgesamt", allChats: "Alle Chats", personalChats: "Persönliche Chats" },
  en: { chatsTotal: "chats in total", allChats: "All chats", personalChats: "Personal chats" },
  fr: {
    chatsTotal: "chats au total",
    allChats: "Tous les chats",
    personalChats: "Chats personnels",
  },
  es: {
    chatsTotal: "chats en total",
    allChats: "Todos los chats",
    personalChats: "Chats personales",
  },
  it: { chatsTotal: "chat in totale", allChats: "Tutte le chat", personalChats: "Chat personali" },
  pl: {
    chatsTotal: "czatów łącznie",
    allChats: "Wszystkie czaty",
    personalChats: "Czaty osobiste",
  },
  nl: {
    chatsTotal: "chats in totaal",
    allChats: "Alle chats",
    personalChats: "Persoonlijke chats",
  },
};

/** The lore tab reads the same in every language, as the lorebook's own texts do. */
export const LORE_TAB_LABEL = "📚 Lore";

/** The avatar placeholder's word, the same in every language. */
export const AVATAR_PLACEHOLDER_WORD = "Klicken";

export interface ProfilePreviewTexts {
  readonly charTitle: string;
  readonly playerTitle: string;
  readonly empty: string;
}

export const PROFILE_PREVIEW_TEXTS: EnglishBackedTable<ProfilePreviewTexts> = {
  de: {
    charTitle: "Charakterbeschreibung",
    playerTitle: "Spielerbeschreibung",
    empty: "Keine Beschreibung hinterlegt.",
  },
  en: {
    charTitle: "Character description",
    playerTitle: "Player description",
    empty: "No description has been saved.",
  },
  fr: {
    charTitle: "Description du personnage",
    playerTitle: "Description du joueur",
    empty: "Aucune description n’a été enregistrée.",
  },
  es: {
    charTitle: "Descripción del personaje",
    playerTitle: "Descripción del jugador",
    empty: "No se ha guardado ninguna descripción.",
  },
  it: {
    charTitle: "Descrizione del personaggio",
    playerTitle: "Descrizione del giocatore",
    empty: "Nessuna descrizione salvata.",
  },
  pl: {
    charTitle: "Opis postaci",
    playerTitle: "Opis gracza",
    empty: "Nie zapisano żadnego opisu.",
  },
  nl: {
    charTitle: "Karakterbeschrijving",
    playerTitle: "Spelerbeschrijving",
    empty: "Er is geen beschrijving opgeslagen.",
  },
};
