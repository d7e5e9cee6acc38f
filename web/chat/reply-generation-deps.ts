import type { AiParams, GenerationSession, KoboldClient, KoboldStatus } from "../ai";
import type { Language } from "../shell/languages";
import type {
  Cell,
  CharacterProfile,
  ChatRecord,
  ChatStoryHooks,
  LoreEntry,
  StorylineSettings,
} from "../records";
import type { StorylineRunOutcome } from "../story";
import type { InputMode } from "./input-mode";
import type { PromptProfiles } from "./prompt-sources";

// What a chat turn needs from the rest of the page. The page wires these once; tests hand in
// plain objects.

/** A value the turn reads: a signal of the page, or a plain object in tests. */
export interface Readable<T> {
  readonly value: T;
}

export interface ReplyAiControl {
  session: GenerationSession;
  client: KoboldClient;
  koboldStatus: Readable<KoboldStatus>;
  /** The context the running server reports; 0 when unknown. */
  trueContextLength: Readable<number>;
  /** The global sampling values, the defaults for a chat's missing ones. */
  globalParams: Readable<AiParams>;
  /** The running chat template needs the Llama 3 end-of-turn stop (or is unknown). */
  stopNeedsEot: Readable<boolean>;
  loadedModelName: Readable<string>;
  isAiTaskRunning: Readable<boolean>;
  isImageGenerating: Readable<boolean>;
}

/** The story memory's automatic updates around a reply. */
export interface StorylineTriggers {
  /** The next fresh reply should wait until the story has been updated. */
  isStorylineUpdateDue(chat: ChatRecord): boolean;
  /** Runs an update; `extra` counts the held reply, which is not stored yet. */
  runStorylineUpdate(chatId: string, mode: "auto", extra: number): Promise<StorylineRunOutcome>;
  /** Starts (or restarts) the delayed update after a stored reply. */
  scheduleStorylineUpdate(chatId: string): void;
  /** Hides the last update's outcome notice, its timer and the held-reply notice. */
  clearStorylineNotices(): void;
  showStorylineOutcome(chatId: string, updated: boolean): void;
}

/** Speech output of replies. */
export interface ReplySpeech {
  /** Loads the speech output's code; a turn waits for it, so a sentence stream can start. */
  load(): Promise<void>;
  /**
   * Starts speaking sentences as they stream in, with the speaker's voice and narrator voice,
   * when speech output works that way; true when started.
   */
  startSentenceStream(speaker: CharacterProfile): boolean;
  finishSentenceStream(): Promise<void>;
  stopSentenceStream(): void;
  /** Speaks a finished reply when speech output is on; no speaker: the selected character's voices. */
  speakReply(text: string, speaker: CharacterProfile | null): void;
}

/** The chat's message list. */
export interface ReplyView {
  clearContinuationHighlight(): void;
  endLiveScroll(): void;
  /** Marks the new part of a continued reply. */
  markContinuation(chatId: string, index: number, additionOffset: number, first: boolean): void;
}

/** Branches: an earlier reply is regenerated in a new branch, leaving the path as it was. */
export interface ReplyBranches {
  /** Opens a branch with the messages up to and including `index`; its chat id, or null when refused. */
  openBranchThrough(chatId: string, index: number): Promise<string | null>;
  /** Tells the user that the new variant lives in a new branch. */
  announceRegeneratedInBranch(): Promise<void>;
}

export interface ReplyNotices {
  /** The AI is busy with a task or a picture. */
  showAiBusyNotice(): void;
  showNotice(text: string): void;
}

export interface ReplyGenerationDeps {
  chats: Cell<readonly ChatRecord[]>;
  story: ChatStoryHooks;
  openChatId: Readable<string>;
  profiles: Readable<PromptProfiles>;
  lorebook: Readable<readonly LoreEntry[]>;
  language: Readable<Language>;
  inputMode: Readable<InputMode>;
  storylineSettings: Readable<StorylineSettings>;
  ai: ReplyAiControl;
  storyline: StorylineTriggers;
  notices: ReplyNotices;
  branches: ReplyBranches;
  speech?: ReplySpeech;
  view?: ReplyView;
}
