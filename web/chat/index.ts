// The chat: its text rules, prompt assembly, profile panel, chat list and screen, and the control
// area under it: what other features and the app may import.

export {
  chatParticipants,
  messageSender,
  senderFieldsForSelection,
  senderForSelection,
  type ChatParticipants,
  type PlayerDirectory,
  type SenderInfo,
} from "./chat-senders";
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
export { copiesReferenceContext, wordShingles } from "./reference-copy";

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
export { createReplyGenerator, replyTurnCode, type ReplyGenerator } from "./reply-generation";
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
export { storySectionVoices } from "./story-voices";
export { storyWorkspaceHeaderLine } from "./story-workspace-header";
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
export type { BranchTexts } from "./branch-text-keys";
export { BRANCH_TEXTS, branchTexts } from "./branch-texts";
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
  type InputToolLabels,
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
export { inputModeGuideTexts, type InputModeGuideTexts } from "./screen/input-mode-guide-texts";
export type { InputModeTexts } from "./screen/input-mode-text-keys";
export { inputModeTexts } from "./screen/input-mode-texts";
// The profile panel
export { createProfilePanel, type ProfilePanelModel } from "./profile-panel/create-profile-panel";
export type {
  ChatOverviewScope,
  ProfileChatsSource,
  ProfilePanelDeps,
} from "./profile-panel/profile-panel-deps";
export type { DecodedPicture, PicturePlatform } from "./profile-panel/picture-platform";
export type { PictureDrawing } from "./profile-panel/picture-geometry";
export type { PictureTarget } from "./profile-panel/picture-import";
export type { SelectionMenu } from "./profile-panel/profile-selection";
export { ProfilePanel } from "./profile-panel/ProfilePanel";
export type { ProfileFileHooks } from "./profile-files/profile-file-transfer";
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
  type ProfileProofreading,
  type ProfileTextField,
  type VoiceTools,
} from "./profile-editor/ProfileEditorDialog";

// The cells the page keeps for profiles, chats and the chat area's layout
export {
  createChatCells,
  createLayoutCells,
  createProfileCells,
  type ChatCells,
  type ChatContext,
  type LayoutCells,
  type LeftPanelTab,
  type ProfileCells,
} from "./chat-cells";

// The control area: its layouts, sources, texts and tool actions
export {
  CHAT_CONTROL_LAYOUTS,
  parseChatControlLayout,
  parseToolbarLayout,
  TOOLBAR_LAYOUTS,
  type ChatControlLayout,
  type CompactMenu,
  type ToolbarLayout,
} from "./controls/chat-control-layout";
export {
  locationPathText,
  locationPathTitle,
  loreMatchSummary,
  modelButtonText,
  type ModelButtonText,
} from "./controls/ai-status-details";
export type {
  AiStatusSource,
  ChatControlCells,
  ChatControlSources,
  GroupMember,
  GroupReplySource,
  InputModeHintTexts,
  LoreBarSource,
  QuitButtonTexts,
  ToolSource,
} from "./controls/chat-control-sources";
export type { ChatControlLayoutStrings } from "./controls/chat-control-layout-string-keys";
export { CHAT_CONTROL_LAYOUT_STRINGS } from "./controls/chat-control-layout-strings";
export {
  CONTROL_REGION_STRINGS,
  type ControlRegionStrings,
} from "./controls/control-region-strings";
export * from "./controls/lore-quick-bar";
export {
  FOCUS_ACTIONS,
  hasCategoryTabs,
  hasMoreButton,
  imageDot,
  parseToolbarCategory,
  speechDot,
  TOOL_ACTIONS,
  TOOL_SECTIONS,
  toolLabel,
  visibleToolSections,
  type StatusDot,
  type ToolActionId,
  type ToolbarSection,
  type ToolbarView,
  type ToolLabel,
  type ToolSection,
} from "./controls/tool-actions";
export type {
  LayoutChoiceTexts,
  ToolbarLayoutStrings,
} from "./controls/toolbar-layout-string-keys";
export { TOOLBAR_LAYOUT_STRINGS } from "./controls/toolbar-layout-strings";
export { createToolbarTexts, type ToolbarTexts } from "./controls/toolbar-texts";
export { loadChatTexts } from "./chat-language-texts";
export { CHECKPOINT_STRINGS } from "./checkpoint-help-strings";
export { INLINE_CODE_HINT } from "./screen/inline-code-hint";
export { freeChatSettingsTexts } from "./free-chat-settings-texts";
