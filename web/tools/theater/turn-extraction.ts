// The turn text inside the model's raw output, or nothing when the output cannot be used.
import type { TheaterRole, TheaterSession } from "../theater-records";
import { containsStageLeak, echoesSource } from "./stage-leak";
import { cleanTurns } from "./theater-history";

const LEADING_FENCE = /^\s*```(?:text|markdown)?\s*/i;
const TRAILING_FENCE = /\s*```\s*$/;
const OPEN_TAG = "<zanto_turn>";
const CLOSE_TAG = "</zanto_turn>";
const ANY_TURN_TAG = /<\/?ZANTO_TURN>/gi;

function enclosedTurn(text: string): string {
  const lower = text.toLowerCase();
  const open = lower.indexOf(OPEN_TAG);
  if (open < 0) return text;
  const start = open + OPEN_TAG.length;
  const close = lower.indexOf(CLOSE_TAG, start);
  const inner = text.slice(start, close < 0 ? text.length : close).trim();
  return inner === "" ? text : inner;
}

function withoutNamePrefixes(text: string, name: string): string {
  let rest = text;
  const bracketed = `[${name}]`;
  if (rest.startsWith(bracketed)) rest = rest.slice(bracketed.length).trim();
  const labelled = `${name}:`;
  if (rest.startsWith(labelled)) rest = rest.slice(labelled.length).trim();
  return rest;
}

/** The sources a turn must not repeat: opening, scenario, director note and the last turn. */
function echoSources(session: TheaterSession): string[] {
  const last = cleanTurns(session).at(-1);
  return [
    session.openingText,
    session.scenario,
    session.nextInstruction,
    ...(last === undefined ? [] : [last.content]),
  ];
}

/**
 * The turn text, or "" for an output that is empty, leaks stage context or echoes a source.
 * `context` gives the echo sources (the session as it was before the turn).
 */
export function extractTheaterTurn(
  raw: string,
  context: TheaterSession,
  role: TheaterRole,
  language: string,
): string {
  const unfenced = raw.replace(LEADING_FENCE, "").replace(TRAILING_FENCE, "").trim();
  const turn = withoutNamePrefixes(
    enclosedTurn(unfenced).replace(ANY_TURN_TAG, "").trim(),
    role.name,
  );
  if (turn === "" || containsStageLeak(turn)) return "";
  if (echoSources(context).some((source) => echoesSource(turn, source, language))) return "";
  return turn;
}
