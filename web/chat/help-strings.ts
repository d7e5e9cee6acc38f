import type { EnglishBackedTable } from "../shell/languages";

// The checkpoints' texts as the help explains them. Written in German and English; the other
// languages show English.

export interface CheckpointHelpStrings {
  readonly helpTitle: string;
  readonly helpIntro: string;
  readonly helpSteps: readonly string[];
}

export const CHECKPOINT_STRINGS: EnglishBackedTable<CheckpointHelpStrings> = {
  de: {
    helpTitle: "Antwortvarianten, Checkpoints und Abzweigungen",
    helpIntro:
      "Varianten, Checkpoints und Abzweigungen lassen dich andere Wege einer Geschichte ausprobieren, ohne den bisherigen zu verlieren.",
    helpSteps: [
      "Eine neu erzeugte Antwort wird als weitere Variante derselben Stelle gespeichert.",
      "Die Pfeile an einer Antwort wechseln zwischen ihren Varianten; die gezeigte Variante zählt für den weiteren Verlauf.",
      "Eine einzelne Variante lässt sich löschen, solange eine andere bleibt.",
      "Ein Checkpoint merkt sich den Chat an einer Stelle unter einem eigenen Namen.",
      "Eine Abzweigung erzeugt aus einer Nachricht einen neuen Chat, der bis dorthin dem Original gleicht.",
      "Das Original bleibt unverändert; beide Chats gehen danach getrennte Wege.",
      "Die Verwaltung der Abzweigungen zeigt alle Checkpoints und Abzweigungen eines Chats und öffnet sie.",
      "Abzweigungen behalten Profile, Parameter und die bisherige Handlung bis zu ihrem Startpunkt.",
      "Gelöschte Abzweigungen lassen das Original und die anderen Abzweigungen unberührt.",
    ],
  },
  en: {
    helpTitle: "Response variants, checkpoints, and branches",
    helpIntro:
      "Variants, checkpoints and branches let you try other paths of a story without losing the one you have.",
    helpSteps: [
      "A newly generated reply is kept as another variant of the same place.",
      "The arrows on a reply switch between its variants; the variant shown is the one the story continues from.",
      "A single variant can be deleted as long as another one remains.",
      "A checkpoint remembers the chat at one place under a name of its own.",
      "A branch turns a message into a new chat that matches the original up to that point.",
      "The original stays unchanged; both chats then go their own ways.",
      "The branch manager lists every checkpoint and branch of a chat and opens them.",
      "Branches keep the profiles, the parameters and the story so far up to their starting point.",
      "Deleting a branch leaves the original and the other branches untouched.",
    ],
  },
};
