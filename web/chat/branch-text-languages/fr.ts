import type { BranchTexts } from "../branch-text-keys";

// The texts of branches, checkpoints and response variants in French.
export const BRANCH_TEXTS_FR: BranchTexts = {
  branchWord: "Branche",
  mainPath: "Fil principal",
  branchesAndCheckpoints: "Branches et points de sauvegarde",
  branchNamePrompt: "Nom de la nouvelle branche",
  checkpointsInThisChat: "Points de sauvegarde de ce chat",
  checkpointSaved: "Point de sauvegarde enregistré.",
  newBranchOpened: "Nouvelle branche ouverte.",
  branchDeleted: "La branche a été supprimée.",
  confirmDeleteBranch:
    "Supprimer cette branche avec ses propres points de sauvegarde ? Les autres branches et le fil principal sont conservés.",
  deleteCheckpoint: "Supprimer le point de sauvegarde",
  variantOpenedInBranch:
    "La variante choisie a été ouverte dans une nouvelle branche ; le fil existant est resté inchangé.",
  deleteActiveVariant: "Supprimer la variante active",
  variantDeleted: "Variante de réponse supprimée.",
};
