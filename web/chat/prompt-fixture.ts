import { defaultAiParams, matchingPresetId, normalizeAiParams } from "../ai";
import { isLanguage } from "../shell/languages";
import { normalizeLoreEntry, normalizeStorylineSettings, storyHooks } from "../story";
import {
  type LoreEntry,
  normalizeChat,
  normalizeCharacter,
  normalizeGroup,
  normalizePlayer,
} from "../records";
import { parseInputMode } from "./input-mode";
import type { PromptSources, ReplyRequest } from "./prompt-sources";
import { isObject, type JsonObject } from "../shell/record-helpers";

// A stored chat together with the state its prompt is built from, as one JSON document: what
// `npm run prompt:dump` reads, and the inputs of the prompt's golden tests. Every record passes
// its normaliser, so a fixture is read exactly as the application would load it.

export interface PromptFixture {
  sources: PromptSources;
  request: ReplyRequest;
}

function list<T>(value: unknown, normalize: (item: unknown) => T | null): T[] {
  return Array.isArray(value)
    ? value.map(normalize).filter((item): item is T => item !== null)
    : [];
}

function text(value: unknown): string {
  return typeof value === "string" ? value : "";
}

function optionalIndex(value: unknown): number | undefined {
  return typeof value === "number" && Number.isInteger(value) ? value : undefined;
}

function readRequest(stored: JsonObject): ReplyRequest {
  const request = isObject(stored.request) ? stored.request : {};
  const characterId = typeof request.characterId === "string" ? request.characterId : null;
  const continueIndex = optionalIndex(request.continueIndex);
  const regenerateIndex = optionalIndex(request.regenerateIndex);
  return {
    characterId,
    ...(continueIndex === undefined ? {} : { continueIndex }),
    ...(regenerateIndex === undefined ? {} : { regenerateIndex }),
  };
}

/** Reads a fixture document; fails with a message when it holds no chat. */
export function readPromptFixture(value: unknown): PromptFixture {
  const stored = isObject(value) ? value : {};
  const language = isLanguage(stored.language) ? stored.language : "de";
  const globalParams = normalizeAiParams(stored.aiParams, defaultAiParams());
  const chat = normalizeChat(stored.chat, {
    story: storyHooks(language),
    normalizeParams: (params) => ({ ...normalizeAiParams(params, globalParams) }),
    matchingPresetId: (params) => matchingPresetId(normalizeAiParams(params, globalParams)),
  });
  if (!chat) throw new Error("The fixture holds no chat with an id.");
  const trueContextLength = Number(stored.trueContextLength);
  return {
    sources: {
      chat,
      profiles: {
        characters: list(stored.characters, normalizeCharacter),
        players: list(stored.players, normalizePlayer),
        groups: list(stored.groups, normalizeGroup),
        activeCharacterId: text(stored.activeCharacterId),
        activePlayerId: text(stored.activePlayerId),
      },
      lorebook: list<LoreEntry>(stored.lorebook, normalizeLoreEntry),
      settings: {
        language,
        inputMode: parseInputMode(stored.inputMode) ?? "strict",
        storyline: normalizeStorylineSettings(stored.storylineSettings),
        limits: {
          globalParams,
          trueContextLength: Number.isFinite(trueContextLength) ? trueContextLength : 0,
        },
      },
    },
    request: readRequest(stored),
  };
}
