import { pick, type LanguageTable } from "../shell/languages";

// The chat overview's texts, which load with its dialog; its headings come with the first
// screen (chat-overview-headings.ts).

export interface ChatOverviewTexts {
  chatsInTotal: string;
  onlyWithPlayerMessage: string;
  search: string;
  allTypes: string;
  single: string;
  group: string;
  free: string;
  recent: string;
  oldest: string;
  byTitle: string;
  mostMessages: string;
  last: string;
  messages: string;
  modelUsed: string;
  modelNotStored: string;
  noMessageYet: string;
  noMatches: string;
  openChat: string;
  close: string;
}

const CHAT_OVERVIEW_TEXTS: LanguageTable<ChatOverviewTexts> = {
  de: {
    chatsInTotal: "Chats insgesamt",
    onlyWithPlayerMessage: "Es werden nur Chats mit mindestens einer Spielernachricht angezeigt.",
    search: "Titel, Spieler oder Gegenüber suchen",
    allTypes: "Alle Chatarten",
    single: "Einzelchats",
    group: "Gruppenchats",
    free: "Freie Chats",
    recent: "Zuletzt aktiv",
    oldest: "Älteste zuerst",
    byTitle: "Nach Titel",
    mostMessages: "Meiste Nachrichten",
    last: "Zuletzt",
    messages: "Nachrichten",
    modelUsed: "Verwendetes LLM",
    modelNotStored: "Bei diesem Bestandschat nicht gespeichert",
    noMessageYet: "Noch keine Nachricht",
    noMatches: "Keine Chats passen zu Suche und Filter.",
    openChat: "Chat öffnen",
    close: "Schließen",
  },
  en: {
    chatsInTotal: "chats in total",
    onlyWithPlayerMessage: "Only chats with at least one player message are shown.",
    search: "Search title, player or partner",
    allTypes: "All chat types",
    single: "One-to-one chats",
    group: "Group chats",
    free: "Free chats",
    recent: "Recently active",
    oldest: "Oldest first",
    byTitle: "By title",
    mostMessages: "Most messages",
    last: "Last",
    messages: "messages",
    modelUsed: "LLM used",
    modelNotStored: "Not stored for this existing chat",
    noMessageYet: "No message yet",
    noMatches: "No chats match the search and filters.",
    openChat: "Open chat",
    close: "Close",
  },
  fr: {
    chatsInTotal: "chats au total",
    onlyWithPlayerMessage: "Seuls les chats contenant au moins un message du joueur sont affichés.",
    search: "Rechercher un titre, un joueur ou un interlocuteur",
    allTypes: "Tous les types de chat",
    single: "Chats individuels",
    group: "Chats de groupe",
    free: "Chats libres",
    recent: "Activité récente",
    oldest: "Les plus anciens d’abord",
    byTitle: "Par titre",
    mostMessages: "Le plus de messages",
    last: "Dernière activité",
    messages: "messages",
    modelUsed: "LLM utilisé",
    modelNotStored: "Non enregistré pour ce chat existant",
    noMessageYet: "Aucun message pour l’instant",
    noMatches: "Aucun chat ne correspond à la recherche et aux filtres.",
    openChat: "Ouvrir le chat",
    close: "Fermer",
  },
  es: {
    chatsInTotal: "chats en total",
    onlyWithPlayerMessage: "Solo se muestran chats con al menos un mensaje del jugador.",
    search: "Buscar título, jugador o interlocutor",
    allTypes: "Todos los tipos de chat",
    single: "Chats individuales",
    group: "Chats de grupo",
    free: "Chats libres",
    recent: "Actividad reciente",
    oldest: "Más antiguos primero",
    byTitle: "Por título",
    mostMessages: "Más mensajes",
    last: "Última actividad",
    messages: "mensajes",
    modelUsed: "LLM usado",
    modelNotStored: "No guardado en este chat existente",
    noMessageYet: "Aún no hay mensajes",
    noMatches: "Ningún chat coincide con la búsqueda y los filtros.",
    openChat: "Abrir chat",
    close: "Cerrar",
  },
  it: {
    chatsInTotal: "chat in totale",
    onlyWithPlayerMessage: "Sono mostrate solo le chat con almeno un messaggio del giocatore.",
    search: "Cerca titolo, giocatore o interlocutore",
    allTypes: "Tutti i tipi di chat",
    single: "Chat individuali",
    group: "Chat di gruppo",
    free: "Chat libere",
    recent: "Attività recente",
    oldest: "Prima le più vecchie",
    byTitle: "Per titolo",
    mostMessages: "Più messaggi",
    last: "Ultima attività",
    messages: "messaggi",
    modelUsed: "LLM usato",
    modelNotStored: "Non salvato per questa chat esistente",
    noMessageYet: "Ancora nessun messaggio",
    noMatches: "Nessuna chat corrisponde alla ricerca e ai filtri.",
    openChat: "Apri chat",
    close: "Chiudi",
  },
  pl: {
    chatsInTotal: "czatów łącznie",
    onlyWithPlayerMessage: "Wyświetlane są tylko czaty z co najmniej jedną wiadomością gracza.",
    search: "Szukaj tytułu, gracza lub rozmówcy",
    allTypes: "Wszystkie rodzaje czatów",
    single: "Czaty indywidualne",
    group: "Czaty grupowe",
    free: "Wolne czaty",
    recent: "Ostatnio aktywne",
    oldest: "Najstarsze najpierw",
    byTitle: "Według tytułu",
    mostMessages: "Najwięcej wiadomości",
    last: "Ostatnio",
    messages: "wiadomości",
    modelUsed: "Użyty LLM",
    modelNotStored: "Nie zapisano dla tego istniejącego czatu",
    noMessageYet: "Brak wiadomości",
    noMatches: "Żaden czat nie pasuje do wyszukiwania i filtrów.",
    openChat: "Otwórz czat",
    close: "Zamknij",
  },
  nl: {
    chatsInTotal: "chats in totaal",
    onlyWithPlayerMessage: "Alleen chats met minstens één spelersbericht worden getoond.",
    search: "Zoek titel, speler of gesprekspartner",
    allTypes: "Alle chatsoorten",
    single: "Een-op-eenchats",
    group: "Groepschats",
    free: "Vrije chats",
    recent: "Laatst actief",
    oldest: "Oudste eerst",
    byTitle: "Op titel",
    mostMessages: "Meeste berichten",
    last: "Laatst",
    messages: "berichten",
    modelUsed: "Gebruikt LLM",
    modelNotStored: "Niet opgeslagen voor deze bestaande chat",
    noMessageYet: "Nog geen bericht",
    noMatches: "Geen chats komen overeen met de zoekopdracht en filters.",
    openChat: "Chat openen",
    close: "Sluiten",
  },
};

export function chatOverviewTexts(language: string): ChatOverviewTexts {
  return pick(CHAT_OVERVIEW_TEXTS, language);
}
