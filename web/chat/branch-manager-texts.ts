import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// The branch manager's labels. Like the other branch texts, a language without its own table
// shows English.

export interface BranchManagerTexts {
  branches: string;
  description: string;
  help: string;
  close: string;
  messages: string;
  deleteBranch: string;
  checkpointName: string;
  checkpointPlaceholder: string;
  createCheckpoint: string;
  openNewBranch: string;
  noCheckpoints: string;
  relatedBranches: string;
  open: string;
  noOtherBranches: string;
  /** A chat already holds as many checkpoints as it can keep. */
  checkpointLimitReached: string;
}

const EN: BranchManagerTexts = {
  branches: "Branches",
  description:
    "Checkpoints freeze this chat’s messages and storyline. Each branch then develops both independently.",
  help: "❓ Help",
  close: "Close",
  messages: "messages",
  deleteBranch: "Delete branch",
  checkpointName: "Checkpoint name",
  checkpointPlaceholder: "e.g. Before the decision",
  createCheckpoint: "Create checkpoint",
  openNewBranch: "Open new branch",
  noCheckpoints: "No checkpoints yet.",
  relatedBranches: "Related chat branches",
  open: "Open",
  noOtherBranches: "No other branches yet.",
  checkpointLimitReached:
    "This chat already has {count} checkpoints, the most it can keep. Delete one before saving another.",
};

export const BRANCH_MANAGER_TEXTS: EnglishBackedTable<BranchManagerTexts> = {
  de: {
    branches: "Zweige",
    description:
      "Checkpoints frieren Nachrichten und Handlung dieses Chats ein. Jeder daraus erzeugte Zweig entwickelt beides unabhängig weiter.",
    help: "❓ Hilfe",
    close: "Schließen",
    messages: "Nachrichten",
    deleteBranch: "Zweig löschen",
    checkpointName: "Name des Checkpoints",
    checkpointPlaceholder: "z. B. Vor der Entscheidung",
    createCheckpoint: "Checkpoint erstellen",
    openNewBranch: "Neuen Zweig öffnen",
    noCheckpoints: "Noch keine Checkpoints.",
    relatedBranches: "Verwandte Chat-Zweige",
    open: "Öffnen",
    noOtherBranches: "Noch keine weiteren Zweige.",
    checkpointLimitReached:
      "Dieser Chat hat bereits {count} Checkpoints, mehr kann er nicht behalten. Lösche zuerst einen, bevor du einen neuen speicherst.",
  },
  en: EN,
  fr: {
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
  },
  es: {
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
  },
  it: {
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
  },
  pl: {
    branches: "Gałęzie",
    description:
      "Punkty kontrolne zamrażają wiadomości i fabułę tego czatu. Każda utworzona z nich gałąź rozwija jedno i drugie niezależnie.",
    help: "❓ Pomoc",
    close: "Zamknij",
    messages: "wiadomości",
    deleteBranch: "Usuń gałąź",
    checkpointName: "Nazwa punktu kontrolnego",
    checkpointPlaceholder: "np. Przed decyzją",
    createCheckpoint: "Utwórz punkt kontrolny",
    openNewBranch: "Otwórz nową gałąź",
    noCheckpoints: "Brak punktów kontrolnych.",
    relatedBranches: "Powiązane gałęzie czatu",
    open: "Otwórz",
    noOtherBranches: "Brak innych gałęzi.",
    checkpointLimitReached:
      "Ten czat ma już {count} punktów kontrolnych, więcej nie może przechować. Usuń jeden, zanim zapiszesz kolejny.",
  },
  nl: {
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
  },
};

export function branchManagerTexts(language: string): BranchManagerTexts {
  return pickEnglish(BRANCH_MANAGER_TEXTS, language);
}
