import type { BranchManagerTexts } from "../branch-manager-text-keys";

// The branch manager's texts in French.
export const BRANCH_MANAGER_TEXTS_FR: BranchManagerTexts = {
  branches: "Branches",
  description:
    "Les points de sauvegarde figent les messages et l’intrigue de ce chat. Chaque branche qui en naît fait évoluer les deux de façon indépendante.",
  help: "❓ Aide",
  close: "Fermer",
  messages: "messages",
  deleteBranch: "Supprimer la branche",
  checkpointName: "Nom du point de sauvegarde",
  checkpointPlaceholder: "p. ex. Avant la décision",
  createCheckpoint: "Créer un point de sauvegarde",
  openNewBranch: "Ouvrir une nouvelle branche",
  noCheckpoints: "Aucun point de sauvegarde pour l’instant.",
  relatedBranches: "Branches liées",
  open: "Ouvrir",
  noOtherBranches: "Aucune autre branche pour l’instant.",
  checkpointLimitReached:
    "Ce chat compte déjà {count} points de sauvegarde, le maximum possible. Supprimez-en un avant d’en enregistrer un nouveau.",
};
