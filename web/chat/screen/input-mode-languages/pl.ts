import type { InputModeTexts } from "../input-mode-text-keys";

// The player input mode's first-screen texts in Polish.

const EXAMPLE_PL = "*Uśmiecham się.* „Miło cię widzieć.” Oby nie zauważyła mojej nerwowości.";

export const INPUT_MODE_TEXTS_PL: InputModeTexts = {
  setupTitle: "Jak chcesz pisać tury gracza?",
  setupIntro:
    "Ten ważny wybór jest wymagany przed pierwszym czatem. Możesz go później zmienić w dowolnej chwili w Ustawieniach.",
  classicName: "Klasyczny – swobodna narracja",
  classicDescription:
    "Cały tekst gracza jest przekazywany bez zmian jako kontekst sceny. Wypowiedzi mogą być w cudzysłowie lub opisane w narracji; gwiazdki są opcjonalne.",
  classicExample: EXAMPLE_PL,
  classicTradeoff:
    "Prosto i swobodnie, ale technicznie mniej ściśle: model widzi też opisane myśli i ma jedynie nie traktować ich jako usłyszanych.",
  strictName: "Ścisły – techniczna ochrona myśli",
  strictDescription:
    "Cudzysłowy podwójne oznaczają mowę, pojedyncze gwiazdki widoczne działania. Nieoznaczony tekst pozostaje prywatny i nie trafia do SI tekstowej.",
  strictExample: EXAMPLE_PL,
  strictTradeoff:
    "Silniejsza ochrona, ale widoczne działania trzeba konsekwentnie umieszczać między pojedynczymi gwiazdkami.",
  appliesToAllChats:
    "Wybrana metoda obowiązuje w całej aplikacji dla istniejących i nowych zwykłych czatów.",
  composerClassic: "Klasyczny · swobodna narracja · opisane rozmowy też się liczą",
  composerStrict:
    "Ścisły · „Mowa” jest słyszalna · *Działanie* jest widoczne · nieoznaczony tekst pozostaje prywatny",
};
