import type { BASE_STRINGS_DE } from "./de";

export type BaseStringKey = keyof typeof BASE_STRINGS_DE;

/** A complete base table: one text for every key. */
export type BaseStrings = Readonly<Record<BaseStringKey, string>>;

/**
 * The keys that French, Spanish, Italian, Polish and Dutch show in English: texts added after
 * those languages were written.
 */
export const ENGLISH_ONLY_KEYS = [
  "responseTokensBelowLimit",
  "responseTokensAtLimit",
  "responseTokensUnknown",
  "responseTokensHint",
  "leftPanelLabel",
  "rightPanelLabel",
  "showLeftPanel",
  "hideLeftPanel",
  "showRightPanel",
  "hideRightPanel",
  "koboldStopFailed",
  "koboldStillRunning",
  "responseDisplayLabel",
  "responseDisplayLive",
  "responseDisplayComplete",
  "responseDisplayHint",
  "contextTokens",
  "contextParamHint",
  "contextRestartHint",
  "sdAutoUnloadHint",
  "sdUnloadRunning",
  "sdUnloadSuccess",
  "sdUnloadFailed",
  "ttsPreview",
  "ttsStop",
  "ttsGenerating",
  "ttsPlaying",
  "ttsStopped",
  "ttsFailed",
  "ttsAudioFailed",
  "ttsInvalidResponse",
  "ttsNoDialogue",
  "ttsOnline",
  "ttsOffline",
  "ttsTimingLabel",
  "ttsTimingComplete",
  "ttsTimingSentence",
  "ttsTimingHint",
  "ttsStreamingWaiting",
  "ttsStreamingGenerating",
  "ttsStreamingPlaying",
  "rewritePlayerMessage",
  "rewritePlayerTitle",
  "rewritePlayerDesc",
  "rewritePlayerOriginal",
  "rewritePlayerSuggestion",
  "rewritePlayerAction",
  "rewritingPlayerMessage",
  "applyPlayerRewrite",
  "rewritePlayerFailed",
  "rewritePlayerTimelineWarning",
  "messageDeleted",
  "undoDelete",
  "undoDeleteHint",
  "insertPlayerMessage",
  "insertPlayerTitle",
  "insertPlayerDesc",
  "insertPlayerAfter",
  "insertPlayerAtEnd",
  "insertPlayerPlaceholder",
  "insertPlayerOnly",
  "insertPlayerAndReply",
  "insertPlayerTimelineWarning",
  "insertPlayerEmpty",
] as const satisfies readonly BaseStringKey[];

export type EnglishOnlyKey = (typeof ENGLISH_ONLY_KEYS)[number];

/** What French, Spanish, Italian, Polish and Dutch write themselves over the English table. */
export type BaseOverlay = Readonly<Record<Exclude<BaseStringKey, EnglishOnlyKey>, string>>;
