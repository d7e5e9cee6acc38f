// The automatic run: many turns one after another, with a pause between them.
import { signal } from "@preact/signals";
import { now, sleep } from "../../shell/clock";
import { makeId } from "../../shell/ids";
import { clampNumber } from "../../shell/record-helpers";
import type { TheaterSession } from "../theater-records";
import type { TheaterEngine } from "./theater-engine";
import type { TheaterScroll } from "./theater-scroll";
import { theaterSetupError } from "./theater-setup";
import { theaterStrings } from "./theater-strings";

export interface AutoRunDeps {
  engine: TheaterEngine;
  scroll: TheaterScroll;
  activeSession: () => TheaterSession | null;
  language: () => string;
}

const DELAY_STEP_MS = 100;

export function createTheaterAutoRun(deps: AutoRunDeps) {
  const { engine, scroll } = deps;
  const currentAutoRunId = signal("");
  const autoRunPlannedTurns = signal(0);
  const autoRunDoneTurns = signal(0);
  const autoRunFirstMessageId = signal("");

  /** Sleeps in steps of at most 100 ms until the time has passed or the run is stale. */
  async function waitTheaterDelay(ms: number, token: number) {
    const end = now() + ms;
    while (engine.isLive(token)) {
      const rest = end - now();
      if (rest <= 0) return;
      await sleep(Math.min(DELAY_STEP_MS, rest));
    }
  }

  async function startTheaterAutoRun() {
    const session = deps.activeSession();
    if (session === null || engine.isBusy()) return;
    const setupError = theaterSetupError(session, deps.language());
    if (setupError !== "") {
      engine.theaterError.value = setupError;
      return;
    }
    const token = engine.beginOperation();
    engine.theaterAutoRunning.value = true;
    engine.theaterError.value = "";
    const planned = Math.round(clampNumber(session.maxAutoTurns, 1, 200, 20));
    const runId = makeId("theater_auto_run");
    const delayMs = session.delayMs;
    currentAutoRunId.value = runId;
    autoRunPlannedTurns.value = planned;
    autoRunDoneTurns.value = 0;
    autoRunFirstMessageId.value = "";
    scroll.theaterFollowPaused.value = false;
    scroll.lastTheaterScrollTop.value = scroll.historyOffset();
    engine.theaterStatus.value = theaterStrings(deps.language()).autoRunning;
    let done = 0;
    while (done < planned && engine.isLive(token)) {
      const stored = await engine.runTheaterTurn(
        session.id,
        token,
        { id: runId, index: done + 1, plannedTurns: planned },
        (turnId) => {
          if (autoRunFirstMessageId.peek() === "") autoRunFirstMessageId.value = turnId;
          autoRunDoneTurns.value = done + 1;
        },
      );
      if (stored === null) break;
      done += 1;
      if (engine.theaterError.peek() !== "") break;
      if (done < planned && engine.isCurrent(token)) await waitTheaterDelay(delayMs, token);
    }
    if (engine.isLive(token) && done >= planned) {
      engine.theaterStatus.value = theaterStrings(deps.language()).autoFinished;
    }
    if (engine.isCurrent(token)) engine.theaterAutoRunning.value = false;
    const first = autoRunFirstMessageId.peek();
    if (first !== "" && !scroll.theaterFollowPaused.peek()) scroll.scrollToTheaterMessage(first);
  }

  return {
    currentAutoRunId,
    autoRunPlannedTurns,
    autoRunDoneTurns,
    autoRunFirstMessageId,
    waitTheaterDelay,
    startTheaterAutoRun,
  };
}

export type TheaterAutoRun = ReturnType<typeof createTheaterAutoRun>;
