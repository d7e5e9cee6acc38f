// The shape of the texts of branches, checkpoints and response variants.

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
