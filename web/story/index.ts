// Story memory, lore and scenes: what other features may import.

export { storyHooks } from "./chat-story-hooks";
export { fingerprintMessages, rangeFingerprint } from "./fingerprint";
export { emptyStoryline, normalizeStoryline, STORYLINE_PRIVACY_VERSION } from "./storyline-state";
export {
  STORYLINE_HISTORY_MAX,
  STORYLINE_MAX_SEGMENTS,
  STORYLINE_TEXT_MAX_CHARS,
} from "./storyline-records";
export { normalizeStorylineSettings } from "./storyline-settings";
export {
  effectiveContextTokens,
  recentWindowStart,
  RECENT_MESSAGE_WINDOW,
  sectionTokenBudget,
  STORY_SECTION_MAX_CHARS,
  STORY_SECTION_MAX_TOKENS,
  storyTokenReserve,
  summaryMaxTokens,
  summaryTargetWords,
  type ContextLimits,
} from "./storyline-budgets";
export { segmentsCoverMessages } from "./segment-coverage";
export { isStorylineUsable, type StorylineUse } from "./storyline-usable";
export { inputModeNotice, languageNotice, privacyNotice } from "./storyline-notices";
export {
  isHistoryEntryUsable,
  markStorylineLanguage,
  migrateStorylineFingerprints,
  pushStorylineHistory,
  recoverStorylineFromHistory,
} from "./storyline-history";
export {
  fitChatStoryline,
  loadCheckpointStoryline,
  normalizeAllStorylines,
  resetStorylinesForInputMode,
} from "./storyline-fitting";
export {
  contentToText,
  escapeControlCharsInStrings,
  findJsonCandidates,
  parseLenientJson,
  parseModelJson,
  stripThinkAndFences,
} from "./model-output";
export { extractSummaryFallback } from "./summary-fallback";
export {
  dedupeSentences,
  nonRepeatedWordCount,
  normaliseForComparison,
  repetitionRatio,
  splitSentences,
} from "./sentence-measures";
export {
  copyLoreEntryState,
  LORE_CONTENT_MAX_CHARS,
  LORE_KEYWORDS_MAX_CHARS,
  LORE_LANGUAGES,
  LORE_NAME_MAX_CHARS,
  loreEntryName,
  loreLanguageCode,
  loreLanguageLabel,
  NEW_LORE_ENTRY_NAME,
  normalizeLoreEntry,
  normalizeLoreEntryState,
  normalizeLoreEntryStates,
  normalizeProfileRefs,
  profileRefKey,
} from "./lore-records";
export {
  applyChatLoreStates,
  chatLoreState,
  chatLoreStateHas,
  chatParticipantRefs,
  defaultLoreState,
  locationGuestsOf,
  newChatLoreState,
  refName,
  uniqueRefNames,
  type LoreProfiles,
} from "./lore-chat-state";
export {
  findLocationMention,
  lastWholeWordIndex,
  LORE_BLOCK_MAX_CHARS,
  loreContextBlock,
  matchLoreEntries,
  normalizeMatchText,
} from "./lore-matching";
export { locationChain, MAX_CHAIN_PLACES } from "./location-chain";
export {
  buildLocationCanonBlock,
  buildLocationCanonNote,
  type CanonProfile,
} from "./location-canon";
export { guessLocationOwners } from "./location-owners";
export { enforceLoreInvariants, type LoreWorld } from "./lore-invariants";
export {
  detectLocationFromText,
  parentLocationCandidates,
  setActiveLocation,
  setLocationMembership,
  setLoreCategory,
  setLoreEnabledForChat,
  setLoreEntryLanguage,
  setParentLocation,
  uniqueLoreName,
  updateChatLoreState,
  type LoreCells,
} from "./lore-editing";
export { normalizeScene, UNTITLED_SCENE_TITLE, type SceneBookEntry } from "./scene-records";
export { STORYLINE_STRINGS, type StorylineStrings } from "./storyline-strings";
export { STORYLINE_LABELS } from "./storyline-labels";

// Story-so-far updates: sections, fact check, episodic memory, synthesis and the update run
export { UNNAMED_CHARACTER, type SectionVoices } from "./story-sections";
export type { StoryAi } from "./story-requests";
export { segmentStoryText, segmentText } from "./section-memory";
export { StorylineVerificationTechnicalFailure } from "./fact-check-request";
export { verificationErrorFromFailure } from "./verification-errors";
export { renderMemoryUnits, segmentToMemoryUnit, type MemoryUnit } from "./memory-units";
export { legacySegment, reusableSegments } from "./reusable-segments";
export { storylineFailureText } from "./storyline-failure-text";
export { longMessageText, sectionFailedText } from "./section-strings";
export {
  isStorylineUpdateDue,
  newMessagesSinceCoverage,
  planStorylineUpdate,
  type StorylineUpdateMode,
  type UpdatePlan,
} from "./update-plan";
export { startingChain } from "./update-reuse";
export {
  summariseStretch,
  type UpdateDraft,
  type UpdatePhase,
  type UpdateWork,
} from "./update-sections";
export { decideUpdate, storeUpdate, type UpdateDecision, type UpdateResult } from "./update-store";
export { autoUpdatePausedText, chatChangedText, incompleteRebuildText } from "./update-texts";
export { runStorylineUpdate, type StorylineRunDeps, type StorylineRunOutcome } from "./update-run";
export {
  storylineOutcomeText,
  storylineProgressText,
  type StorylineProgressPhase,
} from "./progress-texts";
export {
  createStorylineCells,
  type StorylineCells,
  type StorylineOutcome,
} from "./storyline-cells";
export { openStorylineWorkspace } from "./storyline-opening";
export { storylineFlowText, type StorylineFlowState } from "./storyline-flow";
export {
  createStorylineModel,
  STORYLINE_OUTCOME_MS,
  STORYLINE_UPDATE_DELAY_MS,
  type StorylineModel,
  type StorylineModelDeps,
} from "./storyline-model";
export { verificationErrorLine } from "./workspace-texts";
export {
  createStorylineWorkspace,
  type StorylineWorkspaceModel,
  type StorylineWorkspaceDeps,
} from "./storyline-workspace";
export type { StorylineWorkspaceSources } from "./storyline-workspace-sources";

// Lore files, the online catalogue and the account link
export { createLoreOnline, type LoreOnline } from "./lore-online/lore-online-model";
export { createLoreOnlineCells, type LoreOnlineCells } from "./lore-online/lore-online-cells";
export type { LoreOnlineDeps } from "./lore-online/lore-online-deps";
export {
  createLoreFiles,
  type LoreFileDeps,
  type LoreFiles,
} from "./lore-online/lore-file-transfer";
export {
  applyLoreAddition,
  importLoreEntryFile,
  type ImportedLoreEntry,
  type LoreAddition,
} from "./lore-online/lore-entry-import";
export { loreServiceErrorText } from "./lore-online/lore-service-error";
export { LORE_IMPORT_MAX_BYTES } from "./lore-online/lore-online-constants";
