import type { BranchTexts } from "../branch-text-keys";

// The texts of branches, checkpoints and response variants in Spanish.
export const BRANCH_TEXTS_ES: BranchTexts = {
  branchWord: "Rama",
  mainPath: "Línea principal",
  branchesAndCheckpoints: "Ramas y puntos de control",
  branchNamePrompt: "Nombre de la nueva rama",
  checkpointsInThisChat: "Puntos de control de este chat",
  checkpointSaved: "Punto de control guardado.",
  newBranchOpened: "Nueva rama abierta.",
  branchDeleted: "La rama se ha eliminado.",
  confirmDeleteBranch:
    "¿Eliminar esta rama junto con sus propios puntos de control? Las demás ramas y la línea principal se conservan.",
  deleteCheckpoint: "Eliminar punto de control",
  variantOpenedInBranch:
    "La variante elegida se abrió en una nueva rama; la línea existente no ha cambiado.",
  deleteActiveVariant: "Eliminar variante activa",
  variantDeleted: "Variante de respuesta eliminada.",
};
