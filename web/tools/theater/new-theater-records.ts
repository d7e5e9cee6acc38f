// New performances and new cast members, with the values a fresh record starts with.
import type { CharacterProfile } from "../../records";
import { makeId } from "../../shell/ids";
import {
  DEFAULT_NARRATOR_VOICE,
  DEFAULT_ROLE_VOICE,
  type TheaterRole,
  type TheaterSession,
} from "../theater-records";
import { theaterStrings } from "./theater-strings";

/** A new performance titled after the sessions that exist: "Aufführung {count + 1}". */
export function newTheaterSession(existingCount: number, language: string): TheaterSession {
  return {
    id: makeId("theater"),
    title: `${theaterStrings(language).session} ${String(existingCount + 1)}`,
    scenario: "",
    openingText: "",
    roles: [],
    messages: [],
    nextRoleIndex: 0,
    autoPlay: false,
    ttsEnabled: false,
    delayMs: 900,
    maxAutoTurns: 20,
    autoCompleteTurns: true,
    maxContinuationRequests: 2,
    useLorebook: true,
    nextInstruction: "",
  };
}

/** A snapshot of the character: later edits of the character do not reach the role. */
export function theaterRoleFromCharacter(character: CharacterProfile): TheaterRole {
  return {
    id: makeId("theater_role"),
    sourceCharacterId: character.id,
    name: character.name,
    prompt: character.prompt,
    avatar: character.avatar,
    voice: character.voice === "" ? DEFAULT_ROLE_VOICE : character.voice,
    use_narrator: character.use_narrator,
    narrator_voice:
      character.narrator_voice === "" ? DEFAULT_NARRATOR_VOICE : character.narrator_voice,
  };
}

export function newCustomTheaterRole(language: string): TheaterRole {
  return {
    id: makeId("theater_role"),
    sourceCharacterId: null,
    name: theaterStrings(language).customRole,
    prompt: "",
    avatar: "",
    voice: DEFAULT_ROLE_VOICE,
    use_narrator: false,
    narrator_voice: DEFAULT_NARRATOR_VOICE,
  };
}
