import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// The texts of branches, checkpoints and response variants. A language without its own table
// shows English: these words read more naturally in English than in a German fallback.

export interface BranchTexts {
  branchWord: string;
  mainPath: string;
  branchesAndCheckpoints: string;
  branchNamePrompt: string;
  checkpointsInThisChat: string;
  checkpointSaved: string;
  newBranchOpened: string;
  branchDeleted: string;
  confirmDeleteBranch: string;
  deleteCheckpoint: string;
  variantOpenedInBranch: string;
  deleteActiveVariant: string;
  variantDeleted: string;
}

const EN: BranchTexts = {
  branchWord: "Branch",
  mainPath: "Main path",
  branchesAndCheckpoints: "Branches and checkpoints",
  branchNamePrompt: "Name of the new branch",
  checkpointsInThisChat: "Checkpoints in this chat",
  checkpointSaved: "Checkpoint saved.",
  newBranchOpened: "New branch opened.",
  branchDeleted: "The branch was deleted.",
  confirmDeleteBranch:
    "Delete this branch including its own checkpoints? Other branches and the main path remain intact.",
  deleteCheckpoint: "Delete checkpoint",
  variantOpenedInBranch:
    "The selected variant was opened in a new branch; the existing path stayed unchanged.",
  deleteActiveVariant: "Delete active variant",
  variantDeleted: "Response variant deleted.",
};

export const BRANCH_TEXTS: EnglishBackedTable<BranchTexts> = {
  de: {
    branchWord: "Zweig",
    mainPath: "Hauptverlauf",
    branchesAndCheckpoints: "Zweige und Checkpoints",
    branchNamePrompt: "Name des neuen Zweigs",
    checkpointsInThisChat: "Checkpoints dieses Chats",
    checkpointSaved: "Checkpoint gespeichert.",
    newBranchOpened: "Neuer Zweig geöffnet.",
    branchDeleted: "Der Zweig wurde gelöscht.",
    confirmDeleteBranch:
      "Diesen Zweig einschließlich seiner eigenen Checkpoints löschen? Andere Zweige und der Hauptverlauf bleiben erhalten.",
    deleteCheckpoint: "Checkpoint löschen",
    variantOpenedInBranch:
      "Die gewählte Variante wurde in einem neuen Zweig geöffnet; der bisherige Verlauf blieb unverändert.",
    deleteActiveVariant: "Aktive Variante löschen",
    variantDeleted: "Antwortvariante gelöscht.",
  },
  en: EN,
  fr: {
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
  },
  es: {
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
  },
  it: {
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
  },
  pl: {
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
  },
  nl: {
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
  },
};

export function branchTexts(language: string): BranchTexts {
  return pickEnglish(BRANCH_TEXTS, language);
}
