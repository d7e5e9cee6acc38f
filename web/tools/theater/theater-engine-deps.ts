// What the turn engine needs of the page: the stored sessions, the AI control, speech, lore
// and the stage's scrolling.
import type { ReadonlySignal, Signal } from "@preact/signals";
import type { AiParams, GenerationSession, KoboldClient, KoboldStatus } from "../../ai";
import type { EffectiveLoreEntry } from "../../records";
import type { TtsStatus } from "../speech/speech-channel";
import type { SpeechKind } from "../speech/alltalk-client";
import type { TheaterSession } from "../theater-records";

export interface TheaterSpeech {
  ttsStatus: ReadonlySignal<TtsStatus>;
  ttsStatusText: ReadonlySignal<string>;
  synthesizeSpeech(
    text: string,
    voice: string,
    narratorVoice: string | null,
    kind: SpeechKind,
  ): Promise<void>;
  stopSpeech(showStopped?: boolean): void;
  operationNumber(): number;
}

export interface TheaterStageScroll {
  toEnd(force?: boolean): void;
  toTurn(turnId: string): void;
}

export interface TheaterEngineDeps {
  sessions: Signal<readonly TheaterSession[]>;
  language: ReadonlySignal<string>;
  generation: GenerationSession;
  client: KoboldClient;
  aiParams: ReadonlySignal<AiParams>;
  koboldStatus: ReadonlySignal<KoboldStatus>;
  /** An AI task or a picture job runs. */
  isOtherAiWorkRunning: () => boolean;
  /** The lorebook as the open chat (or, with none, each entry's own state) sees it. */
  loreEntries: () => readonly EffectiveLoreEntry[];
  speech: TheaterSpeech;
  formatTimestamp: () => string;
  scroll: TheaterStageScroll;
}

/** Handed to a turn by an automatic run. */
export interface AutoRunTurn {
  id: string;
  index: number;
  plannedTurns: number;
}
