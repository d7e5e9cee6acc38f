import { signal } from "@preact/signals";
import type { TheaterHooks } from "../../ai";

// What the AI control asks of features this version does not have. They are what an absent
// feature truthfully is: nothing running, so nothing to cancel or stop.

export function noTheaterRun(): TheaterHooks {
  return { theaterTurnRunning: signal(false), stopTheater: () => undefined };
}
