import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAiTaskSlot, createGenerationSession, createWaitingGames } from "../ai";
import { createEscapeOrder } from "../shell/dialogs";
import { createGameResults, GameResultsContext } from "./game-results";
import { createGameResultLists } from "./result-lists-model";
import { renderView, type Rendered } from "../shell/test-support/render";
import { registerWaitingGamesEscape } from "./waiting-games-escape";
import { WaitingGameOverlay } from "./WaitingGameOverlay";

// The overlay over the AI control's real waiting-game hooks, with a reply that can run, be
// cancelled and end.

function setUp() {
  const session = createGenerationSession({ countTokens: () => Promise.resolve(null) });
  const isImageGenerating = signal(false);
  const slot = createAiTaskSlot({ isGenerating: session.isGenerating, isImageGenerating });
  const openHelp = vi.fn();
  const games = createWaitingGames({
    session,
    slot,
    imageJob: { isImageGenerating, imageCancelling: signal(false), cancelImageJob: vi.fn() },
    theater: { theaterTurnRunning: signal(false), stopTheater: vi.fn() },
    openHelp,
  });
  const language = signal("de");
  return { session, games, language, openHelp };
}

let view: Rendered;
let ai: ReturnType<typeof setUp>;

beforeEach(() => {
  vi.useFakeTimers({ now: 10_000 });
  ai = setUp();
  const results = createGameResults({
    lists: createGameResultLists(),
    activePlayerName: () => "",
    canSave: () => false,
    saveNow: vi.fn(),
  });
  view = renderView(
    <GameResultsContext.Provider value={results}>
      <WaitingGameOverlay games={ai.games} language={ai.language} />
    </GameResultsContext.Provider>,
  );
});

afterEach(() => {
  view.unmount();
  ai.games.dispose();
  vi.useRealTimers();
});

const statusRow = () => view.root.querySelector<HTMLElement>(".game-ai-status");
const dialogTitle = () => {
  const dialog = view.root.querySelector('[role="dialog"]')!;
  return document.getElementById(dialog.getAttribute("aria-labelledby")!)?.textContent;
};

describe("the waiting-game overlay", () => {
  it("shows nothing while closed, then the menu of the ten games", () => {
    expect(view.root.innerHTML).toBe("");
    view.update(ai.games.openWaitingGames);
    expect(dialogTitle()).toBe("ZANTO-Zeitvertreib");
    const entries = [...view.root.querySelectorAll(".game-menu-entry")].map((entry) => [
      entry.querySelector(".game-menu-format")?.textContent,
      entry.querySelector(".game-menu-title")?.textContent,
    ]);
    expect(entries).toEqual([
      ["4 × 4", "Memory"],
      ["9 × 9", "Minesweeper"],
      ["4 × 4", "2048"],
      ["5 × 5", "Lights Out"],
      ["7 × 6", "Vier gewinnt"],
      ["10 × 20", "Tetris"],
      ["10", "Sokoban"],
      ["16 × 16", "Snake"],
      ["28 × 20", "Stix"],
      ["19 × 19", "Labyrinth"],
    ]);
    expect(statusRow()?.className).toContain("is-idle");
    expect(statusRow()?.textContent).toBe("Keine KI-Aufgabe aktiv – du kannst frei spielen.");
    expect(statusRow()?.querySelector("button")).toBeNull();
  });

  it("opens a game, returns to the menu and ends the game's timers on the way", () => {
    view.update(ai.games.openWaitingGames);
    view.update(() => {
      view.button("7 × 6Vier gewinntSpiele lokal gegen ZANTO und verbinde vier Steine.").click();
    });
    expect(dialogTitle()).toBe("Vier gewinnt");
    view.update(() => {
      view.root.querySelector<HTMLButtonElement>('[aria-label="Spalte 1"]')!.click();
    });
    expect(vi.getTimerCount()).toBeGreaterThan(0);
    const pollOnly = 1;
    view.update(() => {
      view.button("Spiele").click();
    });
    expect(dialogTitle()).toBe("ZANTO-Zeitvertreib");
    expect(vi.getTimerCount()).toBe(pollOnly);
  });

  it("follows a running reply: cancel, the disabled cancel while cancelling, then the result", () => {
    ai.session.isGenerating.value = true;
    ai.session.beginGeneration("Mira", 300);
    view.update(ai.games.openWaitingGames);
    expect(statusRow()?.className).toContain("is-running");
    expect(statusRow()?.querySelector("small")?.textContent).toMatch(/^Mira · /);
    const cancel = view.button("■ Abbrechen");
    expect(cancel.disabled).toBe(false);
    view.update(() => {
      cancel.click();
    });
    expect(view.button("■ Abbrechen").disabled).toBe(true);
    view.update(() => {
      ai.session.endGeneration();
      ai.session.isGenerating.value = false;
      vi.advanceTimersByTime(1_500);
    });
    expect(statusRow()?.className).toContain("is-finished");
    expect(statusRow()?.textContent).toContain("Das KI-Ergebnis ist fertig.");
    view.update(() => {
      view.button("Zum Ergebnis").click();
    });
    expect(ai.games.waitingGamesOpen.value).toBe(false);
    expect(view.root.innerHTML).toBe("");
  });

  it("closes by ×, by Escape at its place in the order, and through the guide", () => {
    const escapeOrder = createEscapeOrder();
    registerWaitingGamesEscape(escapeOrder, ai.games);
    view.update(ai.games.openWaitingGames);
    view.update(() => {
      view.button("×").click();
    });
    expect(ai.games.waitingGamesOpen.value).toBe(false);
    view.update(ai.games.openWaitingGames);
    view.update(() => {
      expect(escapeOrder.closeTopOverlay()).toBe(true);
    });
    expect(ai.games.waitingGamesOpen.value).toBe(false);
    view.update(ai.games.openWaitingGames);
    view.update(() => {
      view.button("Anleitungen im Kompendium").click();
    });
    expect(ai.games.waitingGamesOpen.value).toBe(false);
    expect(ai.openHelp).toHaveBeenCalledWith("section-14");
  });

  it("shows Tetris for its own view and for a view that names no game", () => {
    view.update(ai.games.openWaitingGames);
    view.update(() => {
      ai.games.activeWaitingGame.value = "tetris";
    });
    expect(dialogTitle()).toBe("Tetris");
    view.update(() => {
      ai.games.activeWaitingGame.value = "menu";
    });
    view.update(() => {
      (ai.games.activeWaitingGame as { value: string }).value = "chess";
    });
    expect(dialogTitle()).toBe("Tetris");
  });
});
