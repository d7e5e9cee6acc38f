// The turns that count for the model: those without stage context in them.
import type { TheaterMessage, TheaterSession } from "../theater-records";
import { containsStageLeak } from "./stage-leak";

const HISTORY_TURNS = 30;

/** Turns that hold stage context stay visible but count nowhere else. */
export function cleanTurns(session: TheaterSession): TheaterMessage[] {
  return session.messages.filter((message) => !containsStageLeak(message.content));
}

/** A performance has begun once it has a clean turn; until then the opening is sent. */
export function hasBegun(session: TheaterSession): boolean {
  return session.messages.some((message) => !containsStageLeak(message.content));
}

export function roleNameOf(session: TheaterSession, roleId: string): string {
  return session.roles.find((role) => role.id === roleId)?.name ?? "Rolle";
}

/** The last 30 clean turns, oldest first, as "{role}: {text}" separated by a blank line. */
export function buildTheaterHistory(session: TheaterSession): string {
  return cleanTurns(session)
    .slice(-HISTORY_TURNS)
    .map((message) => `${roleNameOf(session, message.roleId)}: ${message.content}`)
    .join("\n\n");
}
