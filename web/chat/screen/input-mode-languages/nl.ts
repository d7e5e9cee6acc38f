import type { InputModeTexts } from "../input-mode-text-keys";

// The player input mode's first-screen texts in Dutch.

const EXAMPLE_NL = "*Ik glimlach.* „Fijn je te zien.” Hopelijk merkt ze mijn zenuwen niet.";

export const INPUT_MODE_TEXTS_NL: InputModeTexts = {
  setupTitle: "Hoe wil je spelersbeurten schrijven?",
  setupIntro:
    "Deze belangrijke keuze is nodig vóór de eerste chat. Je kunt haar later altijd wijzigen in Instellingen.",
  classicName: "Klassiek – vrije vertelwijze",
  classicDescription:
    "De volledige spelerstekst wordt ongewijzigd als scènecontext doorgegeven. Spraak mag tussen aanhalingstekens staan of in de vertelling beschreven zijn; sterretjes zijn optioneel.",
  classicExample: EXAMPLE_NL,
  classicTradeoff:
    "Eenvoudig en vrij, maar technisch minder streng: het model ziet ook vertelde gedachten en moet ze alleen niet als gehoord behandelen.",
  strictName: "Strikt – technische gedachtebescherming",
  strictDescription:
    "Dubbele aanhalingstekens markeren spraak, enkele sterretjes zichtbare handelingen. Ongemarkeerde tekst blijft privé en wordt niet naar de tekst-AI gestuurd.",
  strictExample: EXAMPLE_NL,
  strictTradeoff:
    "Sterkere bescherming, maar zichtbare handelingen moeten consequent tussen enkele sterretjes staan.",
  appliesToAllChats:
    "De gekozen methode geldt in de hele app voor bestaande en nieuwe normale chats.",
  composerClassic: "Klassiek · vrije vertelwijze · beschreven gesprekken tellen ook",
  composerStrict:
    "Strikt · „Spraak” is hoorbaar · *Handeling* is zichtbaar · ongemarkeerde tekst blijft privé",
};
