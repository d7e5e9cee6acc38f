import type { BranchManagerTexts } from "../branch-manager-text-keys";

// The branch manager's texts in Polish.
export const BRANCH_MANAGER_TEXTS_PL: BranchManagerTexts = {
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
};
