import type { Language } from "../../languages";

// The built-in profiles' names in every language. They stay in the first screen's code even
// where the rest of a language loads later: a profile still named in an earlier language is
// recognised and renamed without that language's texts.
export const DEFAULT_PROFILE_NAMES = {
  de: { defChar: "KI-Charakter", defPlayer: "Spieler", defGroup: "Neue Gruppe" },
  en: { defChar: "AI Character", defPlayer: "Player", defGroup: "New Group" },
  fr: { defChar: "Personnage IA", defPlayer: "Joueur", defGroup: "Nouveau Groupe" },
  es: { defChar: "Personaje IA", defPlayer: "Jugador", defGroup: "Nuevo Grupo" },
  it: { defChar: "Personaggio IA", defPlayer: "Giocatore", defGroup: "Nuovo Gruppo" },
  pl: { defChar: "Postać SI", defPlayer: "Gracz", defGroup: "Nowa Grupa" },
  nl: { defChar: "AI-Karakter", defPlayer: "Speler", defGroup: "Nieuwe Groep" },
} as const satisfies Record<Language, Record<"defChar" | "defPlayer" | "defGroup", string>>;
