import type { BranchTexts } from "../branch-text-keys";

// The texts of branches, checkpoints and response variants in Polish.
export const BRANCH_TEXTS_PL: BranchTexts = {
  branchWord: "Gałąź",
  mainPath: "Główny przebieg",
  branchesAndCheckpoints: "Gałęzie i punkty kontrolne",
  branchNamePrompt: "Nazwa nowej gałęzi",
  checkpointsInThisChat: "Punkty kontrolne tego czatu",
  checkpointSaved: "Punkt kontrolny zapisany.",
  newBranchOpened: "Otwarto nową gałąź.",
  branchDeleted: "Gałąź została usunięta.",
  confirmDeleteBranch:
    "Usunąć tę gałąź wraz z jej punktami kontrolnymi? Pozostałe gałęzie i główny przebieg pozostaną.",
  deleteCheckpoint: "Usuń punkt kontrolny",
  variantOpenedInBranch:
    "Wybrany wariant otwarto w nowej gałęzi; dotychczasowy przebieg pozostał bez zmian.",
  deleteActiveVariant: "Usuń aktywny wariant",
  variantDeleted: "Wariant odpowiedzi usunięty.",
};
