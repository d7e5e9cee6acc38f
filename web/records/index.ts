// The stored records of chats, profiles, story so far and lore, and the text rules they share:
// what the features above may import.

export type {
  AiProfileMode,
  ChatBranchInfo,
  ChatCheckpoint,
  ChatMemory,
  ChatMessage,
  ChatMode,
  ChatRecord,
  FreeChatBehavior,
  FreeChatFormatting,
  FreeChatLength,
  FreeChatSettings,
  FreeChatStyle,
  LoreEntryStates,
  MessageRole,
  MessageVariant,
  OutputMeasure,
  SenderKind,
} from "./chat-types";
export type { ChatRecordDeps, ChatStoryHooks } from "./chat-record-deps";
export { parseDisplayTimestamp } from "./timestamps";
export {
  applyVariant,
  appendVariant,
  copyMessage,
  copyMessages,
  copyVariant,
  messageVariants,
  normalizeMessage,
  normalizeOutputMeasure,
} from "./message-records";
export { MAX_VARIANTS_PER_MESSAGE } from "./message-limits";
export {
  defaultFreeChatSettings,
  FREE_CHAT_BEHAVIORS,
  FREE_CHAT_FORMATTINGS,
  FREE_CHAT_INSTRUCTION_MAX_CHARS,
  FREE_CHAT_LENGTHS,
  FREE_CHAT_STYLES,
  normalizeFreeChatSettings,
} from "./free-chat-settings";
export {
  branchRootId,
  chatContextKey,
  chatModelName,
  DEFAULT_CHAT_TITLE,
  legacyChatContextKey,
  MAX_CHECKPOINTS_PER_CHAT,
  normalizeBranchInfo,
  normalizeChat,
  normalizeCheckpoint,
  profileKeyModelName,
} from "./chat-records";
export { appendCheckpoint, copyChat, updateChat, type Cell } from "./chat-update";
export { forgetChat, normalizeChatMemory, rememberChat } from "./chat-memory";
export {
  DEFAULT_CHARACTER_ID,
  DEFAULT_GROUP_ID,
  DEFAULT_PLAYER_ID,
  DEFAULT_PROFILE_NAMES,
  newCharacter,
  newGroup,
  newPlayer,
  normalizeCharacter,
  normalizeGroup,
  normalizePlayer,
  type CharacterGroup,
  type CharacterProfile,
  type PlayerProfile,
  type ProfileKind,
} from "./profiles";
export {
  addProfile,
  COPY_SUFFIX,
  copyProfile,
  defaultProfileState,
  deleteProfile,
  dropOrphanChats,
  enforceProfileInvariants,
  renameProfile,
  selectedProfileId,
  setGroupMember,
  type ProfileDeletion,
  type ProfileState,
} from "./profile-operations";
export {
  CONTINUATION_BOUNDARY_PLACEHOLDER,
  CONTINUATION_HIGHLIGHT_PLACEHOLDER,
  escapeMarkerText,
  stripMarkers,
} from "./markers";
export { newestMessage, newestMessages } from "./newest-messages";
export { STOP_WORDS } from "./stop-words";
export {
  countWords,
  guessLanguage,
  isInLanguage,
  languageCheckSpans,
  outputLanguageLine,
  supportedLanguageCode,
} from "./language-check";
export type {
  DetailLevel,
  FactIssue,
  PendingReason,
  StorylineEvent,
  StorylineEventKind,
  StorylineHistoryEntry,
  StorylineSegment,
  StorylineSettings,
  StorylineState,
  StorylineVerificationError,
  VerificationErrorCode,
  VerificationStatus,
} from "./storyline-types";
export type {
  EffectiveLoreEntry,
  LocationList,
  LoreCategory,
  LoreEntry,
  LoreEntryState,
  LoreMatch,
  LoreTranslation,
  ProfileRef,
  ProfileRefKind,
} from "./lore-types";
export { codePointLength, codePointPrefix, portableFileNamePart } from "./portable-file-name";
