import type { BranchManagerTexts } from "../branch-manager-text-keys";

// The branch manager's texts in Italian.
export const BRANCH_MANAGER_TEXTS_IT: BranchManagerTexts = {
  branches: "Rami",
  description:
    "I checkpoint congelano i messaggi e la trama di questa chat. Ogni ramo creato da essi sviluppa entrambi in modo indipendente.",
  help: "❓ Aiuto",
  close: "Chiudi",
  messages: "messaggi",
  deleteBranch: "Elimina ramo",
  checkpointName: "Nome del checkpoint",
  checkpointPlaceholder: "ad es. Prima della decisione",
  createCheckpoint: "Crea checkpoint",
  openNewBranch: "Apri nuovo ramo",
  noCheckpoints: "Ancora nessun checkpoint.",
  relatedBranches: "Rami collegati",
  open: "Apri",
  noOtherBranches: "Ancora nessun altro ramo.",
  checkpointLimitReached:
    "Questa chat ha già {count} checkpoint, il massimo che può conservare. Eliminane uno prima di salvarne un altro.",
};
