// The hooks through which the waiting-time games follow the AI's work: the overlay learns that
// the AI finished 1,200 ms after it was last seen busy, and can cancel whatever runs.
import { batch, computed, signal, type ReadonlySignal } from "@preact/signals";
import { every, now, type Cancel } from "../shell/clock";
import { aiTaskPhaseLabel, aiTaskStrings, aiTaskTitle } from "./ai-activity";
import type { AiTaskSlot } from "./ai-task-slot";
import type { GenerationSession } from "./generation-session";
import { DEFAULT_SPEAKER, generationPhaseLabel } from "./generation-texts";

export const WAITING_GAME_IDS = [
  "memory",
  "minesweeper",
  "2048",
  "lights-out",
  "connect-four",
  "tetris",
  "sokoban",
  "snake",
  "stix",
  "pacman",
] as const;

export type WaitingGameId = (typeof WAITING_GAME_IDS)[number];

export const WAITING_GAMES_POLL_MS = 250;
export const AI_FINISHED_AFTER_MS = 1_200;
export const GAMES_HELP_SECTION = "section-14";

/** The picture job, owned by the picture feature. */
export interface ImageJobHooks {
  isImageGenerating: ReadonlySignal<boolean>;
  imageCancelling: ReadonlySignal<boolean>;
  cancelImageJob(): void;
}

/** The theater's automatic run, owned by the theater feature. */
export interface TheaterHooks {
  theaterTurnRunning: ReadonlySignal<boolean>;
  /** Ends the automatic run with its "stopped" status. */
  stopTheater(): void;
}

export interface WaitingGamesDeps {
  session: GenerationSession;
  slot: AiTaskSlot;
  imageJob: ImageJobHooks;
  theater: TheaterHooks;
  openHelp(section: string): void;
}

export type WaitingGames = ReturnType<typeof createWaitingGames>;

export function createWaitingGames(deps: WaitingGamesDeps) {
  const { session, slot, imageJob, theater } = deps;
  const waitingGamesOpen = signal(false);
  const activeWaitingGame = signal<WaitingGameId | "menu">("menu");
  const aiResultReady = signal(false);
  const waitingGamesBusySeenAt = signal(0);
  let stopPoll: Cancel | null = null;

  const isAiBusy = computed(
    () =>
      session.isGenerating.value || slot.isAiTaskRunning.value || imageJob.isImageGenerating.value,
  );
  const isAiCancelling = computed(
    () =>
      slot.aiTaskPhase.value === "cancelling" ||
      imageJob.imageCancelling.value ||
      session.generationPhase.value === "cancelled",
  );
  const showAiStatusInGames = computed(
    () => isAiBusy.value || (waitingGamesBusySeenAt.value > 0 && !aiResultReady.value),
  );

  function poll() {
    if (isAiBusy.peek()) {
      batch(() => {
        waitingGamesBusySeenAt.value = now();
        aiResultReady.value = false;
      });
    } else if (
      waitingGamesBusySeenAt.peek() > 0 &&
      now() - waitingGamesBusySeenAt.peek() >= AI_FINISHED_AFTER_MS
    ) {
      aiResultReady.value = true;
    }
  }

  function openWaitingGames() {
    batch(() => {
      activeWaitingGame.value = "menu";
      waitingGamesOpen.value = true;
      aiResultReady.value = false;
      waitingGamesBusySeenAt.value = isAiBusy.peek() ? now() : 0;
    });
    stopPoll?.();
    stopPoll = every(WAITING_GAMES_POLL_MS, poll);
  }

  function closeWaitingGames() {
    stopPoll?.();
    stopPoll = null;
    batch(() => {
      waitingGamesOpen.value = false;
      activeWaitingGame.value = "menu";
      aiResultReady.value = false;
      waitingGamesBusySeenAt.value = 0;
    });
  }

  function openGameHelp() {
    closeWaitingGames();
    deps.openHelp(GAMES_HELP_SECTION);
  }

  function cancelAiActivity() {
    if (slot.isAiTaskRunning.peek()) slot.cancelAiTask();
    else if (imageJob.isImageGenerating.peek()) imageJob.cancelImageJob();
    else if (theater.theaterTurnRunning.peek()) theater.stopTheater();
    else session.cancelGeneration();
  }

  /** The label of what runs, e.g. "Text wird geprüft · Die KI arbeitet …". */
  function aiActivityStatusLine(language: string): string {
    if (slot.isAiTaskRunning.value) {
      return `${aiTaskTitle(slot.aiTaskKind.value, language)} · ${aiTaskPhaseLabel(slot.aiTaskPhase.value, language)}`;
    }
    if (imageJob.isImageGenerating.value) {
      const strings = aiTaskStrings(language);
      const detail = imageJob.imageCancelling.value ? strings.cancelling : strings.waiting;
      return `${strings.imageGeneration} · ${detail}`;
    }
    if (session.isGenerating.value) {
      const speaker = session.generationSpeaker.value || DEFAULT_SPEAKER;
      return `${speaker} · ${generationPhaseLabel(session.generationPhase.value, language)}`;
    }
    return "";
  }

  return {
    waitingGamesOpen,
    activeWaitingGame,
    aiResultReady,
    waitingGamesBusySeenAt,
    isAiBusy,
    isAiCancelling,
    showAiStatusInGames,
    openWaitingGames,
    closeWaitingGames,
    openGameHelp,
    cancelAiActivity,
    aiActivityStatusLine,
    dispose: () => {
      stopPoll?.();
      stopPoll = null;
    },
  };
}
