import type { BranchManagerTexts } from "../branch-manager-text-keys";

// The branch manager's texts in Spanish.
export const BRANCH_MANAGER_TEXTS_ES: BranchManagerTexts = {
  branches: "Ramas",
  description:
    "Los puntos de control congelan los mensajes y la trama de este chat. Cada rama que surge de ellos desarrolla ambos de forma independiente.",
  help: "❓ Ayuda",
  close: "Cerrar",
  messages: "mensajes",
  deleteBranch: "Eliminar rama",
  checkpointName: "Nombre del punto de control",
  checkpointPlaceholder: "p. ej. Antes de la decisión",
  createCheckpoint: "Crear punto de control",
  openNewBranch: "Abrir nueva rama",
  noCheckpoints: "Aún no hay puntos de control.",
  relatedBranches: "Ramas relacionadas",
  open: "Abrir",
  noOtherBranches: "Aún no hay otras ramas.",
  checkpointLimitReached:
    "Este chat ya tiene {count} puntos de control, el máximo que puede guardar. Elimina uno antes de guardar otro.",
};
