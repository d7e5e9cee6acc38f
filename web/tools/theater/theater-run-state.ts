// The theater's runtime state, none of it stored. Every operation takes the next run token;
// a step that resumes after a wait with an older token, or after a stop, changes nothing.
import { signal } from "@preact/signals";

export function createTheaterRunState() {
  let runToken = 0;
  const cells = {
    theaterTurnRunning: signal(false),
    theaterAutoRunning: signal(false),
    theaterStopRequested: signal(false),
    theaterSpeechPending: signal(false),
    theaterSectionNumber: signal(0),
    theaterSectionTotal: signal(0),
    theaterContinuingMessageId: signal(""),
    theaterStatus: signal(""),
    theaterError: signal(""),
  };
  return {
    ...cells,
    /** Clears the stop request and takes a new token for a new operation. */
    beginOperation(): number {
      cells.theaterStopRequested.value = false;
      runToken += 1;
      return runToken;
    },
    /** Makes every running operation stale. */
    advanceToken() {
      runToken += 1;
    },
    isCurrent: (token: number) => token === runToken,
    /** The operation may go on: its token is current and no stop was asked for. */
    isLive: (token: number) => token === runToken && !cells.theaterStopRequested.peek(),
    /** Something runs that the user's start actions must wait for. */
    isBusy: () => cells.theaterAutoRunning.peek() || cells.theaterTurnRunning.peek(),
  };
}

export type TheaterRunState = ReturnType<typeof createTheaterRunState>;
