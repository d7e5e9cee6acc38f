// The shape of the branch manager's texts.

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
