import { textsOnFirstUse } from "../shell/i18n";
import { pickEnglish } from "../shell/languages";
import type { BranchTexts } from "./branch-text-keys";

// The texts of branches, checkpoints and response variants. A language without its own table shows
// English: these words read more naturally in English than in a German fallback. German and English
// are part of the first screen's code; each other language is a chunk of its own that loads before
// the page shows it.

const EN: BranchTexts = {
  branchWord: "Branch",
  mainPath: "Main path",
  branchesAndCheckpoints: "Branches and checkpoints",
  branchNamePrompt: "Name of the new branch",
  checkpointsInThisChat: "Checkpoints in this chat",
  checkpointSaved: "Checkpoint saved.",
  newBranchOpened: "New branch opened.",
  branchDeleted: "The branch was deleted.",
  confirmDeleteBranch:
    "Delete this branch including its own checkpoints? Other branches and the main path remain intact.",
  deleteCheckpoint: "Delete checkpoint",
  variantOpenedInBranch:
    "The selected variant was opened in a new branch; the existing path stayed unchanged.",
  deleteActiveVariant: "Delete active variant",
  variantDeleted: "Response variant deleted.",
};

const de: BranchTexts = {
  branchWord: "Zweig",
  mainPath: "Hauptverlauf",
  branchesAndCheckpoints: "Zweige und Checkpoints",
  branchNamePrompt: "Name des neuen Zweigs",
  checkpointsInThisChat: "Checkpoints dieses Chats",
  checkpointSaved: "Checkpoint gespeichert.",
  newBranchOpened: "Neuer Zweig geöffnet.",
  branchDeleted: "Der Zweig wurde gelöscht.",
  confirmDeleteBranch:
    "Diesen Zweig einschließlich seiner eigenen Checkpoints löschen? Andere Zweige und der Hauptverlauf bleiben erhalten.",
  deleteCheckpoint: "Checkpoint löschen",
  variantOpenedInBranch:
    "Die gewählte Variante wurde in einem neuen Zweig geöffnet; der bisherige Verlauf blieb unverändert.",
  deleteActiveVariant: "Aktive Variante löschen",
  variantDeleted: "Antwortvariante gelöscht.",
};

const BRANCH_LANGUAGE_TEXTS = textsOnFirstUse<BranchTexts>(
  { de, en: EN },
  {
    fr: () => import("./branch-text-languages/fr").then((texts) => texts.BRANCH_TEXTS_FR),
    es: () => import("./branch-text-languages/es").then((texts) => texts.BRANCH_TEXTS_ES),
    it: () => import("./branch-text-languages/it").then((texts) => texts.BRANCH_TEXTS_IT),
    pl: () => import("./branch-text-languages/pl").then((texts) => texts.BRANCH_TEXTS_PL),
    nl: () => import("./branch-text-languages/nl").then((texts) => texts.BRANCH_TEXTS_NL),
  },
);

/** The texts of branches, checkpoints and response variants of the languages loaded so far. */
export const BRANCH_TEXTS = BRANCH_LANGUAGE_TEXTS.table;

/** Loads a language's branch texts; false when they did not load. */
export const loadBranchTexts = BRANCH_LANGUAGE_TEXTS.load;

export function branchTexts(language: string): BranchTexts {
  return pickEnglish(BRANCH_TEXTS, language);
}
