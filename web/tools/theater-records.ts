import {
  clampNumber,
  cutText,
  isObject,
  normalizeImageDataUrl,
  trimmedId,
} from "../shell/record-helpers";
import { makeId } from "../shell/ids";

// The stored AI theater: performances with their cast and turns. A stored session may come from
// an older version, a backup or a hand edit; the normaliser makes it complete and valid, drops
// what cannot be used, and leaves its own output unchanged.

export interface TheaterRole {
  id: string;
  sourceCharacterId: string | null;
  name: string;
  prompt: string;
  avatar: string;
  voice: string;
  use_narrator: boolean;
  narrator_voice: string;
}

export type TheaterCompletionState = "complete" | "truncated";

export interface TheaterMessage {
  id: string;
  roleId: string;
  content: string;
  timestamp: string;
  autoRunId: string | null;
  autoRunIndex: number | null;
  autoRunPlannedTurns: number | null;
  completionState: TheaterCompletionState;
  continuationCount: number;
}

export interface TheaterSession {
  id: string;
  title: string;
  scenario: string;
  openingText: string;
  roles: TheaterRole[];
  messages: TheaterMessage[];
  nextRoleIndex: number;
  autoPlay: boolean;
  ttsEnabled: boolean;
  delayMs: number;
  maxAutoTurns: number;
  autoCompleteTurns: boolean;
  maxContinuationRequests: number;
  useLorebook: boolean;
  nextInstruction: string;
}

export const MAX_THEATER_ROLES = 16;
export const MAX_THEATER_MESSAGES = 2_000;
export const THEATER_MESSAGE_MAX_CHARS = 30_000;
export const MAX_CONTINUATION_REQUESTS = 5;
export const DEFAULT_ROLE_VOICE = "female_01.wav";
export const DEFAULT_NARRATOR_VOICE = "male_01.wav";

/** The theater's texts are German for "de" and English for every other language. */
const DEFAULT_TEXTS = {
  de: { session: "Aufführung", customRole: "Neue Rolle" },
  en: { session: "Performance", customRole: "New role" },
};

function defaultTexts(language: string) {
  return language === "de" ? DEFAULT_TEXTS.de : DEFAULT_TEXTS.en;
}

function cutTextOr(value: unknown, maxLength: number, fallback = ""): string {
  return typeof value === "string" ? cutText(value, maxLength) : fallback;
}

/** A text that is not blank, cut but not trimmed; else the fallback. */
function nonBlankText(value: unknown, maxLength: number, fallback: string): string {
  return typeof value === "string" && value.trim() !== "" ? cutText(value, maxLength) : fallback;
}

function roundedIn(value: unknown, min: number, max: number, fallback: number): number {
  return Math.round(clampNumber(value, min, max, fallback));
}

export function normalizeTheaterRole(value: unknown, language: string): TheaterRole | null {
  if (!isObject(value)) return null;
  return {
    id: trimmedId(value.id) ?? makeId("theater_role"),
    sourceCharacterId: typeof value.sourceCharacterId === "string" ? value.sourceCharacterId : null,
    name: nonBlankText(value.name, 120, defaultTexts(language).customRole),
    prompt: cutTextOr(value.prompt, 30_000),
    avatar: normalizeImageDataUrl(value.avatar),
    voice: nonBlankText(value.voice, 260, DEFAULT_ROLE_VOICE),
    use_narrator: Boolean(value.use_narrator),
    narrator_voice: nonBlankText(value.narrator_voice, 260, DEFAULT_NARRATOR_VOICE),
  };
}

/** A stored turn that names a kept role and says something. */
type SpokenTurn = Record<string, unknown> & { roleId: string; content: string };

function normalizeTheaterMessage(value: SpokenTurn): TheaterMessage {
  const autoRunId = trimmedId(value.autoRunId);
  return {
    id: trimmedId(value.id) ?? makeId("theater_message"),
    roleId: value.roleId,
    content: cutText(value.content, THEATER_MESSAGE_MAX_CHARS),
    timestamp: cutTextOr(value.timestamp, 120),
    autoRunId: autoRunId === undefined ? null : cutText(autoRunId, 180),
    autoRunIndex: autoRunId === undefined ? null : roundedIn(value.autoRunIndex, 1, 200, 1),
    autoRunPlannedTurns:
      autoRunId === undefined ? null : roundedIn(value.autoRunPlannedTurns, 1, 200, 20),
    completionState: value.completionState === "truncated" ? "truncated" : "complete",
    continuationCount: roundedIn(value.continuationCount, 0, 100, 0),
  };
}

function withoutRepeatedIds<T extends { id: string }>(list: readonly T[]): T[] {
  const seen = new Set<string>();
  return list.filter((item) => {
    if (seen.has(item.id)) return false;
    seen.add(item.id);
    return true;
  });
}

function storedRoles(value: unknown, language: string): TheaterRole[] {
  if (!Array.isArray(value)) return [];
  const roles = value
    .map((role: unknown) => normalizeTheaterRole(role, language))
    .filter((role): role is TheaterRole => role !== null);
  return withoutRepeatedIds(roles.slice(0, MAX_THEATER_ROLES));
}

function storedMessages(value: unknown, roles: readonly TheaterRole[]): TheaterMessage[] {
  if (!Array.isArray(value)) return [];
  const roleIds = new Set(roles.map((role) => role.id));
  const spoken = value.filter(
    (message): message is SpokenTurn =>
      isObject(message) &&
      typeof message.roleId === "string" &&
      roleIds.has(message.roleId) &&
      typeof message.content === "string" &&
      message.content.trim() !== "",
  );
  return withoutRepeatedIds(spoken.slice(-MAX_THEATER_MESSAGES).map(normalizeTheaterMessage));
}

/**
 * A complete session, or null when the stored value is no object or has no id. Defaults that
 * need a text take it in `language` (German for "de", English otherwise).
 */
export function normalizeTheaterSession(value: unknown, language: string): TheaterSession | null {
  if (!isObject(value)) return null;
  const id = trimmedId(value.id);
  if (id === undefined) return null;
  const roles = storedRoles(value.roles, language);
  return {
    id,
    title: nonBlankText(value.title, 160, defaultTexts(language).session),
    scenario: cutTextOr(value.scenario, 40_000),
    openingText: cutTextOr(value.openingText, 30_000),
    roles,
    messages: storedMessages(value.messages, roles),
    nextRoleIndex: roles.length === 0 ? 0 : roundedIn(value.nextRoleIndex, 0, roles.length - 1, 0),
    autoPlay: Boolean(value.autoPlay),
    ttsEnabled: Boolean(value.ttsEnabled),
    delayMs: roundedIn(value.delayMs, 0, 30_000, 900),
    maxAutoTurns: roundedIn(value.maxAutoTurns, 1, 200, 20),
    autoCompleteTurns: value.autoCompleteTurns !== false,
    maxContinuationRequests: roundedIn(
      value.maxContinuationRequests,
      1,
      MAX_CONTINUATION_REQUESTS,
      2,
    ),
    useLorebook: value.useLorebook !== false,
    nextInstruction: cutTextOr(value.nextInstruction, 4_000),
  };
}
