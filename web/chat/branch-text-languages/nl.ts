import type { BranchTexts } from "../branch-text-keys";

// The texts of branches, checkpoints and response variants in Dutch.
export const BRANCH_TEXTS_NL: BranchTexts = {
  branchWord: "Tak",
  mainPath: "Hoofdverloop",
  branchesAndCheckpoints: "Takken en checkpoints",
  branchNamePrompt: "Naam van de nieuwe tak",
  checkpointsInThisChat: "Checkpoints van deze chat",
  checkpointSaved: "Checkpoint opgeslagen.",
  newBranchOpened: "Nieuwe tak geopend.",
  branchDeleted: "De tak is verwijderd.",
  confirmDeleteBranch:
    "Deze tak inclusief zijn eigen checkpoints verwijderen? Andere takken en het hoofdverloop blijven behouden.",
  deleteCheckpoint: "Checkpoint verwijderen",
  variantOpenedInBranch:
    "De gekozen variant is in een nieuwe tak geopend; het bestaande verloop is ongewijzigd gebleven.",
  deleteActiveVariant: "Actieve variant verwijderen",
  variantDeleted: "Antwoordvariant verwijderd.",
};
