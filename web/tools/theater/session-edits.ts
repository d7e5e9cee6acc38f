// Changes to one performance, each on a copy: the sessions list is replaced as a whole so that
// saving notices the change.
import { clampNumber } from "../../shell/record-helpers";
import type { TheaterSession } from "../theater-records";

/** The session with its lists copied and each role and turn copied one level deep. */
export function copySession(session: TheaterSession): TheaterSession {
  return {
    ...session,
    roles: session.roles.map((role) => ({ ...role })),
    messages: session.messages.map((message) => ({ ...message })),
  };
}

/** A new list with the changed copy in the session's place, or null when no session has the id. */
export function replaceSession(
  sessions: readonly TheaterSession[],
  sessionId: string,
  change: (session: TheaterSession) => void,
): TheaterSession[] | null {
  const index = sessions.findIndex((session) => session.id === sessionId);
  const current = sessions[index];
  if (current === undefined) return null;
  const copy = copySession(current);
  change(copy);
  const next = [...sessions];
  next[index] = copy;
  return next;
}

/** The role and all of its turns go; the next speaker stays within the cast. */
export function removeRole(session: TheaterSession, roleId: string): void {
  session.roles = session.roles.filter((role) => role.id !== roleId);
  session.messages = session.messages.filter((message) => message.roleId !== roleId);
  session.nextRoleIndex =
    session.roles.length === 0 ? 0 : Math.min(session.nextRoleIndex, session.roles.length - 1);
}

/** Swaps the role with its neighbour; the next-speaker position stays where it was. */
export function moveRole(session: TheaterSession, roleId: string, step: -1 | 1): void {
  const from = session.roles.findIndex((role) => role.id === roleId);
  const to = from + step;
  const moved = session.roles[from];
  const other = session.roles[to];
  if (moved === undefined || other === undefined) return;
  session.roles[from] = other;
  session.roles[to] = moved;
  session.nextRoleIndex = Math.min(session.nextRoleIndex, session.roles.length - 1);
}

/** Removes the turn and every later one; its role speaks again. */
export function deleteTurnsFrom(session: TheaterSession, turnId: string): void {
  const index = session.messages.findIndex((message) => message.id === turnId);
  const turn = session.messages[index];
  if (turn === undefined) return;
  session.messages = session.messages.slice(0, index);
  session.nextRoleIndex = Math.max(
    0,
    session.roles.findIndex((role) => role.id === turn.roleId),
  );
}

/** The delay field's seconds as stored milliseconds: a cleared field is 0, not the default. */
export function delayFromField(value: string): number {
  return Math.round(clampNumber(Number(value), 0, 30, 0.9) * 1_000);
}

/** The latest automatic run of a session, with the positions of its first and last turn. */
export interface AutoRunSummary {
  id: string | null;
  turns: number;
  plannedTurns: number;
  firstNumber: number;
  lastNumber: number;
  firstMessageId: string;
}

export function lastAutoRun(session: TheaterSession | null): AutoRunSummary {
  const messages = session?.messages ?? [];
  const newest = [...messages].reverse().find((message) => message.autoRunId !== null);
  const id = newest?.autoRunId ?? null;
  const positions: number[] = [];
  messages.forEach((message, index) => {
    if (id !== null && message.autoRunId === id) positions.push(index);
  });
  const first = positions[0];
  const firstMessage = first === undefined ? undefined : messages[first];
  return {
    id,
    turns: positions.length,
    plannedTurns: firstMessage?.autoRunPlannedTurns ?? 0,
    firstNumber: first === undefined ? 0 : first + 1,
    lastNumber: positions.length === 0 ? 0 : (positions.at(-1) ?? 0) + 1,
    firstMessageId: firstMessage?.id ?? "",
  };
}
