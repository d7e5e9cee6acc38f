// The chat's records and text rules: what other features may import.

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
export {
  clampNumber,
  cutText,
  dedupeById,
  EPOCH_ISO,
  IMAGE_DATA_URL_MAX_CHARS,
  isObject,
  isSafeKey,
  normalizeImageDataUrl,
  normalizeIsoTime,
  ownEntry,
  parseJsonObject,
  parseRecordList,
  trimmedId,
  type JsonObject,
} from "./record-helpers";
export { parseDisplayTimestamp } from "./timestamps";
export {
  applyVariant,
  appendVariant,
  copyMessage,
  copyMessages,
  copyVariant,
  MAX_VARIANTS_PER_MESSAGE,
  messageVariants,
  normalizeMessage,
  normalizeOutputMeasure,
  normalizeVariant,
} from "./message-records";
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
  chatParticipants,
  messageSender,
  senderFieldsForSelection,
  senderForSelection,
  type ChatParticipants,
  type PlayerDirectory,
  type SenderInfo,
} from "./chat-senders";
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
export { parseInputMode, type InputMode } from "./input-mode";
export { createInputModeChoice, type InputModeChoice } from "./input-mode-choice";
export { isMeasureQuote, QUOTE_CHARACTERS, QUOTE_PAIRS } from "./quote-pairs";
export {
  SCENE_TRANSITION,
  segmentStrictInput,
  type SegmentKind,
  type StrictSegment,
} from "./strict-segmentation";
export {
  CONTINUATION_BOUNDARY_PLACEHOLDER,
  CONTINUATION_HIGHLIGHT_PLACEHOLDER,
  escapeMarkerText,
  stripMarkers,
} from "./markers";
export {
  renderPlayerTurnForModel,
  type GuestReference,
  type TurnRenderOptions,
} from "./turn-rendering";
export {
  collectPrivateSegments,
  collectPublicUserText,
  historyLineForModel,
  visibleMessageText,
} from "./turn-views";
export { GUEST_BADGE, NARRATOR_NAME } from "./sender-texts";
export { distinctiveTerms, leaksPrivateText, recentMessagesForContext } from "./private-guard";
export { findQuoteProblems, type QuoteProblem } from "./quote-problems";
export { STOP_WORDS } from "./stop-words";
export {
  countWords,
  guessLanguage,
  isInLanguage,
  languageCheckSpans,
  outputLanguageLine,
  supportedLanguageCode,
} from "./language-check";
export { copiesReferenceContext, wordShingles } from "./reference-copy";
export { normalizeServiceUrl } from "./service-url";

// Prompt assembly
export { assembleChatPrompt, type AssembledPrompt, type PromptAssembly } from "./prompt-assembly";
export type { PromptProfiles, PromptSettings, PromptSources, ReplyRequest } from "./prompt-sources";
export { buildInputModeInstruction, buildRoleplayRules } from "./roleplay-rules";
export { buildFreeChatSystemPrompt } from "./free-chat-system-prompt";
export {
  buildMentionedGuestsBlock,
  findMentionedProfiles,
  truncateMiddle,
} from "./mentioned-guests";
export { fitHistoryToBudget, historyBudget, historyWindowStart } from "./history-window";
export {
  appendTurnNote,
  buildContinueNote,
  buildFreeChatContinueNote,
  buildLatestTurnPriorityNote,
  buildSenderTurnNote,
  buildTurnNote,
} from "./turn-notes";
export { currentGroupSpeaker, groupMembers } from "./roleplay-cast";
export { buildStopStrings } from "./stop-strings";

// Reply generation
export { createReplyGenerator, type ReplyGenerator } from "./reply-generation";
export type {
  Readable,
  ReplyAiControl,
  ReplyBranches,
  ReplyGenerationDeps,
  ReplyNotices,
  ReplySpeech,
  ReplyView,
  StorylineTriggers,
} from "./reply-generation-deps";
export { aiErrorMessage } from "./ai-error-message";
export { cleanReply, reachedTokenLimit } from "./reply-cleaning";
export { mergeContinuation, type MergedContinuation } from "./continuation-merge";
export {
  buildDiscardedDraftNote,
  CHAT_EMPTY_REPLY,
  CHAT_PRIVATE_CONTEXT_BLOCKED,
  replyNotices,
} from "./reply-texts";

// Branches, checkpoints, variants and message deletion
export type { ChatActionDeps } from "./chat-action-deps";
export { BRANCH_TEXTS, branchTexts, type BranchTexts } from "./branch-texts";
export {
  BRANCH_NAME_MAX_CHARS,
  branchSiblings,
  branchStoryline,
  defaultBranchTitle,
  familyOf,
} from "./branching";
export { createBranchActions, type BranchActions, type BranchManagerCells } from "./branch-actions";
export { createVariantActions, type VariantActions } from "./variant-actions";
export { activeVariantIndex } from "./variant-steps";
export {
  createMessageUndo,
  UNDO_WINDOW_MS,
  type MessageUndo,
  type UndoRecord,
} from "./message-undo";
export { createMessageDeleteActions, type MessageDeleteActions } from "./message-delete-actions";
export {
  escapeAttribute,
  escapeHtml,
  formatMessageText,
  renderMessageHtml,
  type MessageHtmlOptions,
} from "./message-html";
export { MessageText } from "./MessageText";
export { VariantSwitcher, type VariantSwitcherProps } from "./VariantSwitcher";
export { UndoBar, type UndoBarProps } from "./UndoBar";

// The chat screen around the open chat
export {
  createChatScreen,
  type ChatScreen,
  type ChatScreenAi,
  type ChatScreenCells,
  type ChatScreenDeps,
  type ChatWritingTools,
  type MessageRecordActions,
} from "./screen/chat-screen-model";
export type { ChatAiState, ChatTurnSources } from "./screen/chat-screen-deps";
export { createChatScroll, type ChatScroll } from "./screen/chat-scroll";
export { registerChatScreenEscapes } from "./screen/chat-screen-escapes";
export { ChatMessageList } from "./screen/MessageList";
export { ChatComposer } from "./screen/Composer";
export { CHAT_INPUT_SELECTOR } from "./screen/chat-input";
export { ChatScreenDialogs } from "./screen/ChatScreenDialogs";
export { InputModeSetupScreen } from "./screen/InputModeSetupScreen";
export { InputModeSettings } from "./screen/InputModeSettings";
export { inputModeTexts, type InputModeTexts } from "./screen/input-mode-texts";
// The profile panel
export { createProfilePanel, type ProfilePanelModel } from "./profile-panel/create-profile-panel";
export type {
  ChatOverviewScope,
  ProfileChatsSource,
  ProfilePanelDeps,
} from "./profile-panel/profile-panel-deps";
export type { DecodedPicture, PicturePlatform } from "./profile-panel/picture-platform";
export type { PictureTarget } from "./profile-panel/picture-import";
export type { SelectionMenu } from "./profile-panel/profile-selection";
export { ProfilePanel } from "./profile-panel/ProfilePanel";
export { SelectionMenuBackdrop } from "./profile-panel/SelectionMenuBackdrop";
// Chats of a selection, the chat header, its dialogs and the chat overview
export {
  belongsToSelection,
  chatToOpen,
  contextChats,
  rememberedChatId,
  type ChatSelection,
} from "./chat-context";
export { buildNewChat, type NewChatSpec } from "./chat-creation";
export type {
  ChatListCells,
  ChatListDeps,
  ProfileLists,
  ProfileSelectionCells,
} from "./chat-list-deps";
export { NEW_CHAT_TITLE_MAX_CHARS, type ChatListActions } from "./chat-list-actions";
export type { ChatEditActions } from "./chat-edit-actions";
export type { FreeChatSettingsActions } from "./free-chat-settings-actions";
export type { ChatOverviewActions } from "./chat-overview-actions";
export { createChatActions, type ChatActionCells, type ChatActions } from "./chat-actions";
export {
  createChatListViews,
  createChatViewCells,
  type ChatListFlags,
  type ChatListSources,
  type ChatListViews,
  type ChatViewCells,
} from "./chat-list-model";
export {
  filterAndSortEntries,
  lastActivityText,
  overviewEntries,
  overviewScopeTitle,
  profileScopedEntries,
  type ChatOverviewEntry,
  type OverviewScope,
  type OverviewSort,
  type OverviewTypeFilter,
} from "./chat-overview";
export { registerChatEscapes } from "./chat-screens-escapes";
export type { ChatScreensSources } from "./chat-screens-sources";
export { ChatHeader } from "./ChatHeader";
export { chatMenuTexts } from "./chat-menu-texts";
export { NewChatDialog } from "./NewChatDialog";
export { FreeChatSettingsDialog } from "./FreeChatSettingsDialog";
export { BranchManagerDialog } from "./BranchManagerDialog";
export { ChatOverviewDialog } from "./ChatOverviewDialog";

// The profile editor (opened from the profile panel and from a reply's author's-note button)
export {
  createProfileEditor,
  type ProfileEditor,
  type ProfileEditorDeps,
} from "./profile-editor/profile-editor";
export {
  ProfileEditorDialog,
  type ProfileEditorTools,
  type VoiceTools,
} from "./profile-editor/ProfileEditorDialog";
