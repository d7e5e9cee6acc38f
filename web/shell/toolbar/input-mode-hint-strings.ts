import type { LanguageTable } from "../languages";
import type { InputModeHintTexts } from "./chat-control-sources";

// The drawer's one-line reminder of how the player's text is read in each input mode.

export const INPUT_MODE_HINT_STRINGS: LanguageTable<InputModeHintTexts> = {
  de: {
    composerClassic: "Klassisch · freie Erzählweise · auch beschriebene Gespräche zählen",
    composerStrict:
      "Strikt · „Sprache“ ist hörbar · *Handlung* ist sichtbar · unmarkierter Text bleibt privat",
  },
  en: {
    composerClassic: "Classic · free narration · described speech counts too",
    composerStrict:
      "Strict · “Speech” is audible · *Action* is visible · unmarked text stays private",
  },
  fr: {
    composerClassic: "Classique · narration libre · les paroles décrites comptent aussi",
    composerStrict:
      "Strict · « Parole » est audible · *Action* est visible · le texte non marqué reste privé",
  },
  es: {
    composerClassic: "Clásico · narración libre · también cuenta el diálogo descrito",
    composerStrict:
      "Estricto · «Habla» es audible · *Acción* es visible · el texto sin marcar es privado",
  },
  it: {
    composerClassic: "Classico · narrazione libera · conta anche il dialogo descritto",
    composerStrict:
      "Rigoroso · «Parlato» è udibile · *Azione* è visibile · il testo non marcato resta privato",
  },
  pl: {
    composerClassic: "Klasyczny · swobodna narracja · opisana mowa też się liczy",
    composerStrict:
      "Ścisły · „Mowa” jest słyszalna · *Działanie* jest widoczne · nieoznaczony tekst pozostaje prywatny",
  },
  nl: {
    composerClassic: "Klassiek · vrije vertelling · beschreven spraak telt ook",
    composerStrict:
      "Strikt · “Spraak” is hoorbaar · *Handeling* is zichtbaar · ongemarkeerde tekst blijft privé",
  },
};
