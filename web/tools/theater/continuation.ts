// Continuing a turn that was cut at the token limit, and joining what the model adds.
import { THEATER_MESSAGE_MAX_CHARS, type TheaterRole } from "../theater-records";
import { normalizeForCompare } from "./stage-leak";
import type { StageMessage } from "./stage-prompt";

const RESENT_TAIL = 12_000;
const LONGEST_OVERLAP = 4_000;
const SHORTEST_OVERLAP = 12;
const SHORTEST_ADDITION = 4;
const CLINGING_START = /^[,.;:!?…)}\]]/;

export function buildTheaterContinuationMessages(
  stageMessages: readonly StageMessage[],
  role: TheaterRole,
  content: string,
): StageMessage[] {
  const [system] = stageMessages;
  const instruction = [
    `Der sichtbare Beitrag von ${role.name} wurde technisch am Token-Limit abgeschnitten.`,
    "Setze exakt diesen Beitrag unmittelbar fort, ohne einen neuen Beitrag oder eine neue Szene zu beginnen.",
    "Wiederhole keinen bereits vorhandenen Satz und gib ausschließlich den neuen anschließenden Text",
    "zwischen <ZANTO_TURN> und </ZANTO_TURN> aus.",
  ].join(" ");
  return [
    ...(system === undefined ? [] : [system]),
    { role: "assistant", content: `<ZANTO_TURN>${content.slice(-RESENT_TAIL)}</ZANTO_TURN>` },
    { role: "user", content: instruction },
  ];
}

function overlapLength(base: string, addition: string): number {
  const longest = Math.min(LONGEST_OVERLAP, base.length, addition.length);
  for (let length = longest; length >= SHORTEST_OVERLAP; length--) {
    if (base.endsWith(addition.slice(0, length))) return length;
  }
  return 0;
}

/** The turn with the addition joined on, or null when the addition brings nothing new. */
export function joinContinuation(base: string, addition: string, language: string): string | null {
  const head = base.trimEnd();
  const added = addition.trim();
  if (added.length < SHORTEST_ADDITION) return null;
  const normalized = normalizeForCompare(added, language);
  if (normalized === "" || normalizeForCompare(head, language).includes(normalized)) return null;
  const rest = added.slice(overlapLength(head, added)).trimStart();
  if (rest.length < SHORTEST_ADDITION) return null;
  const joined = head + (CLINGING_START.test(rest) ? "" : " ") + rest;
  return joined.slice(0, THEATER_MESSAGE_MAX_CHARS);
}
