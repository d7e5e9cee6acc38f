// The shape of the chat screen's own texts.

export interface ChatScreenTexts {
  readonly freePlaceholder: string;
  readonly freeChatLabel: string;
  readonly freeChatSubtitle: string;
  readonly generateReply: string;
  readonly freeChatEmpty: string;
  readonly senderRegion: string;
  readonly rephrase: string;
  readonly edit: string;
  readonly regenerate: string;
  readonly authorNote: string;
  readonly speak: string;
  readonly insertHere: string;
  readonly quickBranch: string;
  readonly delete: string;
  readonly deleteFromHere: string;
  readonly saveClose: string;
  readonly cancel: string;
  readonly storyMenu: string;
  readonly outputMenu: string;
  readonly moreMenu: string;
  readonly toolsMenu: string;
}
