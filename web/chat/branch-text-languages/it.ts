import type { BranchTexts } from "../branch-text-keys";

// The texts of branches, checkpoints and response variants in Italian.
export const BRANCH_TEXTS_IT: BranchTexts = {
  branchWord: "Ramo",
  mainPath: "Percorso principale",
  branchesAndCheckpoints: "Rami e checkpoint",
  branchNamePrompt: "Nome del nuovo ramo",
  checkpointsInThisChat: "Checkpoint di questa chat",
  checkpointSaved: "Checkpoint salvato.",
  newBranchOpened: "Nuovo ramo aperto.",
  branchDeleted: "Il ramo è stato eliminato.",
  confirmDeleteBranch:
    "Eliminare questo ramo con i suoi checkpoint? Gli altri rami e il percorso principale restano intatti.",
  deleteCheckpoint: "Elimina checkpoint",
  variantOpenedInBranch:
    "La variante scelta è stata aperta in un nuovo ramo; il percorso esistente è rimasto invariato.",
  deleteActiveVariant: "Elimina variante attiva",
  variantDeleted: "Variante di risposta eliminata.",
};
