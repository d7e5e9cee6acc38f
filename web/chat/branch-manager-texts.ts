import { textsOnFirstUse } from "../shell/i18n";
import { pickEnglish } from "../shell/languages";
import type { BranchManagerTexts } from "./branch-manager-text-keys";

// The branch manager's labels. Like the other branch texts, a language without its own table shows
// English. German and English are part of the first screen's code; each other language is a chunk
// of its own that loads before the page shows it.

const EN: BranchManagerTexts = {
  branches: "Branches",
  description:
    "Checkpoints freeze this chat’s messages and storyline. Each branch then develops both independently.",
  help: "❓ Help",
  close: "Close",
  messages: "messages",
  deleteBranch: "Delete branch",
  checkpointName: "Checkpoint name",
  checkpointPlaceholder: "e.g. Before the decision",
  createCheckpoint: "Create checkpoint",
  openNewBranch: "Open new branch",
  noCheckpoints: "No checkpoints yet.",
  relatedBranches: "Related chat branches",
  open: "Open",
  noOtherBranches: "No other branches yet.",
  checkpointLimitReached:
    "This chat already has {count} checkpoints, the most it can keep. Delete one before saving another.",
};

const de: BranchManagerTexts = {
  branches: "Zweige",
  description:
    "Checkpoints frieren Nachrichten und Handlung dieses Chats ein. Jeder daraus erzeugte Zweig entwickelt beides unabhängig weiter.",
  help: "❓ Hilfe",
  close: "Schließen",
  messages: "Nachrichten",
  deleteBranch: "Zweig löschen",
  checkpointName: "Name des Checkpoints",
  checkpointPlaceholder: "z. B. Vor der Entscheidung",
  createCheckpoint: "Checkpoint erstellen",
  openNewBranch: "Neuen Zweig öffnen",
  noCheckpoints: "Noch keine Checkpoints.",
  relatedBranches: "Verwandte Chat-Zweige",
  open: "Öffnen",
  noOtherBranches: "Noch keine weiteren Zweige.",
  checkpointLimitReached:
    "Dieser Chat hat bereits {count} Checkpoints, mehr kann er nicht behalten. Lösche zuerst einen, bevor du einen neuen speicherst.",
};

const BRANCH_MANAGER_LANGUAGE_TEXTS = textsOnFirstUse<BranchManagerTexts>(
  { de, en: EN },
  {
    fr: () =>
      import("./branch-manager-text-languages/fr").then((texts) => texts.BRANCH_MANAGER_TEXTS_FR),
    es: () =>
      import("./branch-manager-text-languages/es").then((texts) => texts.BRANCH_MANAGER_TEXTS_ES),
    it: () =>
      import("./branch-manager-text-languages/it").then((texts) => texts.BRANCH_MANAGER_TEXTS_IT),
    pl: () =>
      import("./branch-manager-text-languages/pl").then((texts) => texts.BRANCH_MANAGER_TEXTS_PL),
    nl: () =>
      import("./branch-manager-text-languages/nl").then((texts) => texts.BRANCH_MANAGER_TEXTS_NL),
  },
);

/** The branch manager's texts of the languages loaded so far. */
export const BRANCH_MANAGER_TEXTS = BRANCH_MANAGER_LANGUAGE_TEXTS.table;

/** Loads a language's branch manager texts; false when they did not load. */
export const loadBranchManagerTexts = BRANCH_MANAGER_LANGUAGE_TEXTS.load;

export function branchManagerTexts(language: string): BranchManagerTexts {
  return pickEnglish(BRANCH_MANAGER_TEXTS, language);
}
