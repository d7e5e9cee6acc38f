import type { BranchManagerTexts } from "../branch-manager-text-keys";

// The branch manager's texts in Dutch.
export const BRANCH_MANAGER_TEXTS_NL: BranchManagerTexts = {
  branches: "Takken",
  description:
    "Checkpoints bevriezen de berichten en de verhaallijn van deze chat. Elke tak die eruit ontstaat, ontwikkelt beide zelfstandig verder.",
  help: "❓ Help",
  close: "Sluiten",
  messages: "berichten",
  deleteBranch: "Tak verwijderen",
  checkpointName: "Naam van het checkpoint",
  checkpointPlaceholder: "bijv. Voor de beslissing",
  createCheckpoint: "Checkpoint maken",
  openNewBranch: "Nieuwe tak openen",
  noCheckpoints: "Nog geen checkpoints.",
  relatedBranches: "Verwante chattakken",
  open: "Openen",
  noOtherBranches: "Nog geen andere takken.",
  checkpointLimitReached:
    "Deze chat heeft al {count} checkpoints, meer kan hij niet bewaren. Verwijder er eerst een voordat je een nieuw opslaat.",
};
