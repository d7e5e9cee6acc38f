import type { Language } from "../shell/languages";

// The most frequent function words of each interface language. They tell languages apart and
// are too common to count as distinctive terms.

const WORDS: Record<Language, string> = {
  de: "der die das den dem des ein eine einer einem einen eines und oder aber auch dass ist sind war waren wird werden hat haben hatte mit auf für von zu im in am sich sie er ihr ihre ihnen als bei nicht noch schon nur wenn weil während nach vor über zwischen zum zur",
  en: "the a an and or but also that is are was were will has have had with on for from to in at of it they he she their his her them as not still already only when because while after before over between",
  fr: "le la les un une des et ou mais aussi que est sont était étaient sera ont avec sur pour de du dans au aux il elle ils elles leur leurs pas encore déjà seulement quand parce pendant après avant entre",
  es: "el la los las un una unos unas y o pero también que es son era eran será han con en para de del al él ella ellos ellas su sus no todavía ya solo cuando porque mientras después antes entre",
  it: "il lo la i gli le un uno una e o ma anche che è sono era erano sarà hanno con su per di del della al nel lui lei loro suo sua non ancora già solo quando perché mentre dopo prima tra",
  pl: "i w na z do nie że się jest są był była byli będzie ma mają miał dla od po przed przez między ale też także lub oraz jako przy który która którzy ich jej jego",
  nl: "de het een en of maar ook dat is zijn was waren zal heeft hebben had met op voor van naar in aan hij zij ze hun haar niet nog al alleen wanneer omdat terwijl na vóór over tussen",
};

export const STOP_WORDS: Readonly<Record<Language, ReadonlySet<string>>> = {
  de: new Set(WORDS.de.split(" ")),
  en: new Set(WORDS.en.split(" ")),
  fr: new Set(WORDS.fr.split(" ")),
  es: new Set(WORDS.es.split(" ")),
  it: new Set(WORDS.it.split(" ")),
  pl: new Set(WORDS.pl.split(" ")),
  nl: new Set(WORDS.nl.split(" ")),
};
