import { textsOnFirstUse } from "../../shell/i18n";
import { pick } from "../../shell/languages";
import type { InputModeTexts } from "./input-mode-text-keys";

// Texts of the player input mode that the first screen shows: its first-start choice, the two
// cards and the composer hint. The settings' and the help's texts are its guide
// (input-mode-guide-texts.ts). German and English are part of the first screen's code; each
// other language is a chunk of its own that loads before the page shows it.

const EXAMPLE_DE =
  "*Ich lächle.* „Schön, dich zu sehen.“ Hoffentlich merkt sie meine Nervosität nicht.";
const EXAMPLE_EN = "*I smile.* “Good to see you.” I hope she does not notice my nerves.";

const de: InputModeTexts = {
  setupTitle: "Wie möchtest du Spielertexte schreiben?",
  setupIntro:
    "Diese wichtige Auswahl ist vor dem ersten Chat erforderlich. Du kannst sie später jederzeit unter Einstellungen ändern.",
  classicName: "Klassisch – freie Erzählweise",
  classicDescription:
    "Der vollständige Spielertext wird unverändert als Szenenkontext übermittelt. Wörtliche Rede kann in Anführungszeichen stehen oder in der Erzählung beschrieben sein; Sternchen sind optional.",
  classicExample: EXAMPLE_DE,
  classicTradeoff:
    "Einfach und frei, aber technisch weniger streng: Das Modell sieht auch erzählte Gedanken und soll sie lediglich nicht als gehört behandeln.",
  strictName: "Strikt – technische Gedankensperre",
  strictDescription:
    "Doppelte Anführungszeichen kennzeichnen Sprache, einzelne Sternchen sichtbare Handlungen. Unmarkierter Text bleibt privat und wird nicht an die Text-KI übertragen.",
  strictExample: EXAMPLE_DE,
  strictTradeoff:
    "Stärkerer Schutz, dafür müssen sichtbare Handlungen konsequent zwischen einzelne Sternchen gesetzt werden.",
  appliesToAllChats: "Die gewählte Methode gilt appweit für bestehende und neue normale Chats.",
  composerClassic: "Klassisch · freie Erzählweise · auch beschriebene Gespräche zählen",
  composerStrict:
    "Strikt · „Sprache“ ist hörbar · *Handlung* ist sichtbar · unmarkierter Text bleibt privat",
};

const en: InputModeTexts = {
  setupTitle: "How do you want to write player turns?",
  setupIntro:
    "This important choice is required before the first chat. You can change it later in Settings.",
  classicName: "Classic – free narration",
  classicDescription:
    "The full player message is sent unchanged as scene context. Speech may be quoted or described in the narration; asterisks are optional.",
  classicExample: EXAMPLE_EN,
  classicTradeoff:
    "Simple and flexible, but technically less strict: the model sees narrated thoughts and is instructed not to treat them as heard.",
  strictName: "Strict – technical thought privacy",
  strictDescription:
    "Double quotes mark speech, single asterisks mark visible actions. Unmarked text stays private and is not sent to the Text AI.",
  strictExample: EXAMPLE_EN,
  strictTradeoff:
    "Stronger protection, but visible actions must consistently be placed between single asterisks.",
  appliesToAllChats: "The selected method applies app-wide to existing and new normal chats.",
  composerClassic: "Classic · free narration · described speech counts too",
  composerStrict:
    "Strict · “Speech” is audible · *Action* is visible · unmarked text stays private",
};

const INPUT_MODE_TEXTS = textsOnFirstUse<InputModeTexts>(
  { de, en },
  {
    fr: () => import("./input-mode-languages/fr").then((texts) => texts.INPUT_MODE_TEXTS_FR),
    es: () => import("./input-mode-languages/es").then((texts) => texts.INPUT_MODE_TEXTS_ES),
    it: () => import("./input-mode-languages/it").then((texts) => texts.INPUT_MODE_TEXTS_IT),
    pl: () => import("./input-mode-languages/pl").then((texts) => texts.INPUT_MODE_TEXTS_PL),
    nl: () => import("./input-mode-languages/nl").then((texts) => texts.INPUT_MODE_TEXTS_NL),
  },
);

/** Loads a language's input mode texts; false when they did not load. */
export const loadInputModeTexts = INPUT_MODE_TEXTS.load;

export function inputModeTexts(language: string): InputModeTexts {
  return pick(INPUT_MODE_TEXTS.table, language);
}
