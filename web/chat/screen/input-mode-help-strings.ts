import type { EnglishBackedTable } from "../../shell/languages";

// The input methods as the help explains them, and the closing hint on inline code. Written in
// German and English; the other languages show English.

export interface InputModeHelpStrings {
  readonly helpTitle: string;
  readonly helpIntro: string;
  readonly helpSteps: readonly string[];
}

export const INPUT_MODE_HELP_STRINGS: EnglishBackedTable<InputModeHelpStrings> = {
  de: {
    helpTitle: "Eingabemethode: klassisch oder streng",
    helpIntro:
      "Die Eingabemethode legt fest, wie ZANTO deine Nachrichten liest: was eine Figur hört und sieht und was nur deine Gedanken sind.",
    helpSteps: [
      "Die Methode wählst du beim ersten Start; sie gilt für alle Chats und lässt sich in den Einstellungen unter „Eingabe“ ändern.",
      "Klassisch: Alles, was du schreibst, gilt als Handlung oder Rede deiner Spielfigur.",
      "Streng: Nur Text in Anführungszeichen ist gesprochen, Text zwischen Sternchen ist sichtbare Handlung; alles andere sind Gedanken, die keine Figur kennt.",
      "Im strengen Modus prüft ZANTO vor dem Senden, ob die Anführungszeichen paarweise stehen, und bietet eine Korrektur an.",
      "Ein Wechsel der Methode baut die bisherige Handlung jedes Chats aus den unveränderten Nachrichten neu auf.",
      "Der Hinweis über dem Eingabefeld zeigt die aktive Methode und lässt sich in den Einstellungen ausblenden.",
    ],
  },
  en: {
    helpTitle: "Input method: classic or strict",
    helpIntro:
      "The input method decides how ZANTO reads your messages: what a character hears and sees, and what are only your thoughts.",
    helpSteps: [
      "You choose the method at the first start; it applies to all chats and can be changed in the settings under “Input”.",
      "Classic: everything you write counts as your character's action or speech.",
      "Strict: only text in quotation marks is spoken and text between asterisks is visible action; everything else is thought that no character knows.",
      "In strict mode ZANTO checks before sending that the quotation marks come in pairs and offers a correction.",
      "Changing the method rebuilds every chat's story so far from the unchanged messages.",
      "The hint above the input shows the active method and can be hidden in the settings.",
    ],
  },
};

/** Shown at the end of the help's section on input methods. */
export const INLINE_CODE_HINT: EnglishBackedTable<string> = {
  de: "Text zwischen passenden Backticks, z. B. `Bin gleich da`, erscheint im Chat in Monospace. Das ändert nur die Darstellung. Damit eine Figur im strengen Modus eine Handynachricht lesen kann, beschreibe weiterhin eine sichtbare Handlung, z. B. *Ich zeige ihr das Display: `Bin gleich da`*.",
  en: "Text between matching backticks, such as `Be there soon`, appears in monospace in chat. This changes only its appearance. In strict mode, describe a visible action if a character can read a phone message, such as *I show her the screen: `Be there soon`*.",
};
