// Small performances for the theater's tests.
import type { EffectiveLoreEntry } from "../../records";
import { normalizeLoreEntry } from "../../story";
import type { TheaterMessage, TheaterRole, TheaterSession } from "../theater-records";
import { newTheaterSession } from "./new-theater-records";

export function role(id: string, name: string, prompt = `${name} ist neugierig.`): TheaterRole {
  return {
    id,
    sourceCharacterId: null,
    name,
    prompt,
    avatar: "",
    voice: "female_01.wav",
    use_narrator: false,
    narrator_voice: "male_01.wav",
  };
}

export function turn(id: string, roleId: string, content: string): TheaterMessage {
  return {
    id,
    roleId,
    content,
    timestamp: "12:00 – 1.1.2026",
    autoRunId: null,
    autoRunIndex: null,
    autoRunPlannedTurns: null,
    completionState: "complete",
    continuationCount: 0,
  };
}

/** A playable performance of Anna, Ben and Cleo, with no turns yet. */
export function stagedSession(change: Partial<TheaterSession> = {}): TheaterSession {
  return {
    ...newTheaterSession(0, "de"),
    id: "theater_1",
    scenario: "  Ein verregneter Abend in einer kleinen Hafenkneipe am Ende der Welt.  ",
    openingText: "Die Tür knarrt, als ein Fremder im nassen Mantel hereinkommt.",
    roles: [role("r_a", "Anna"), role("r_b", "Ben"), role("r_c", "Cleo")],
    ...change,
  };
}

export function loreEntry(name: string, keywords: string, content: string): EffectiveLoreEntry {
  const entry = normalizeLoreEntry({ id: `lore_${name}`, name, keywords, content });
  if (entry === null) throw new Error("fixture lore entry rejected");
  return { ...entry, enabled: true };
}
