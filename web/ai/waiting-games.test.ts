import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAiTaskSlot } from "./ai-task-slot";
import { createGenerationSession } from "./generation-session";
import { createWaitingGames } from "./waiting-games";

function setUp() {
  const session = createGenerationSession({ countTokens: () => Promise.resolve(null) });
  const isImageGenerating = signal(false);
  const imageCancelling = signal(false);
  const theaterTurnRunning = signal(false);
  const slot = createAiTaskSlot({ isGenerating: session.isGenerating, isImageGenerating });
  const cancelImageJob = vi.fn();
  const stopTheater = vi.fn();
  const openHelp = vi.fn();
  const games = createWaitingGames({
    session,
    slot,
    imageJob: { isImageGenerating, imageCancelling, cancelImageJob },
    theater: { theaterTurnRunning, stopTheater },
    openHelp,
  });
  const startReply = () => {
    session.isGenerating.value = true;
    session.beginGeneration("Mira", 300);
  };
  const endReply = () => {
    session.endGeneration();
    session.isGenerating.value = false;
  };
  return {
    session,
    slot,
    games,
    isImageGenerating,
    imageCancelling,
    theaterTurnRunning,
    cancelImageJob,
    stopTheater,
    openHelp,
    startReply,
    endReply,
  };
}

beforeEach(() => {
  vi.useFakeTimers({ now: 0 });
});
afterEach(() => {
  vi.useRealTimers();
});

describe("following the AI from the games", () => {
  it("never reports a result when nothing ran while the games were open", () => {
    const { games } = setUp();
    games.openWaitingGames();
    vi.advanceTimersByTime(10_000);
    expect(games.aiResultReady.value).toBe(false);
    expect(games.showAiStatusInGames.value).toBe(false);
  });

  it("reports a reply that ended 1,200 ms (and at most one poll) after it was last seen busy", () => {
    const { games, startReply, endReply } = setUp();
    games.openWaitingGames();
    startReply();
    vi.advanceTimersByTime(1_000);
    endReply();
    vi.advanceTimersByTime(1_200);
    expect(games.aiResultReady.value).toBe(false);
    expect(games.showAiStatusInGames.value).toBe(true);
    vi.advanceTimersByTime(250);
    expect(games.aiResultReady.value).toBe(true);
    expect(games.showAiStatusInGames.value).toBe(false);

    startReply();
    vi.advanceTimersByTime(250);
    expect(games.aiResultReady.value).toBe(false);
  });

  it("forgets everything when closed, and opens the games' help section", () => {
    const { games, startReply, openHelp } = setUp();
    startReply();
    games.openWaitingGames();
    games.activeWaitingGame.value = "tetris";
    games.openGameHelp();
    expect(games.waitingGamesOpen.value).toBe(false);
    expect(games.activeWaitingGame.value).toBe("menu");
    expect(games.waitingGamesBusySeenAt.value).toBe(0);
    expect(openHelp).toHaveBeenCalledWith("section-14");
  });
});

describe("cancelling from the games", () => {
  it("cancels the AI task first", () => {
    const { games, slot } = setUp();
    slot.beginAiTask("proofreading");
    games.cancelAiActivity();
    expect(slot.aiTaskPhase.value).toBe("cancelling");
    expect(games.isAiCancelling.value).toBe(true);
  });

  it("cancels a picture job", () => {
    const { games, isImageGenerating, cancelImageJob } = setUp();
    isImageGenerating.value = true;
    games.cancelAiActivity();
    expect(cancelImageJob).toHaveBeenCalledOnce();
  });

  it("stops the theater rather than its generation", () => {
    const { games, theaterTurnRunning, stopTheater, session, startReply } = setUp();
    startReply();
    theaterTurnRunning.value = true;
    games.cancelAiActivity();
    expect(stopTheater).toHaveBeenCalledOnce();
    expect(session.generationCancelledByUser.value).toBe(false);
  });

  it("otherwise cancels the streamed reply", () => {
    const { games, session, startReply } = setUp();
    startReply();
    games.cancelAiActivity();
    expect(session.generationPhase.value).toBe("cancelled");
  });
});

describe("the activity line", () => {
  it("names what runs", () => {
    const { games, slot, isImageGenerating, imageCancelling, startReply, endReply, session } =
      setUp();
    expect(games.aiActivityStatusLine("de")).toBe("");
    slot.beginAiTask("proofreading");
    expect(games.aiActivityStatusLine("de")).toBe("Text wird geprüft · Anfrage wird vorbereitet");
    slot.endAiTask();
    isImageGenerating.value = true;
    imageCancelling.value = true;
    expect(games.aiActivityStatusLine("en")).toBe("Generating scene image · Stopping generation …");
    isImageGenerating.value = false;
    startReply();
    session.generationSpeaker.value = "";
    expect(games.aiActivityStatusLine("de")).toBe("KI · Anfrage wird vorbereitet");
    endReply();
  });
});
