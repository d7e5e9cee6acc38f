import { normalizeMatchText } from "./lore-matching";
import type { LoreProfiles } from "./lore-chat-state";
import type { LoreEntry, ProfileRef } from "../records";

// A place named after a person ("Sophies Haus", "home of Sophie") most likely belongs to that
// person; the guess fills in owners nobody set.

const MIN_NAME_LENGTH = 3;

function ownerPatterns(name: string): string[] {
  return [
    `${name}s `,
    `${name}'s `,
    `${name}’s `,
    `${name}' `,
    `${name}’ `,
    `haus von ${name}`,
    `wohnung von ${name}`,
    `house of ${name}`,
    `home of ${name}`,
    `maison de ${name}`,
    `casa de ${name}`,
    `casa di ${name}`,
    `dom ${name}`,
    `huis van ${name}`,
  ];
}

function namesOwner(placeName: string, profileName: string): boolean {
  if (profileName.length < MIN_NAME_LENGTH) return false;
  return ownerPatterns(profileName).some(
    (pattern) => placeName.startsWith(pattern) || placeName.includes(` ${pattern}`),
  );
}

export function guessLocationOwners(
  entry: Pick<LoreEntry, "category" | "name">,
  profiles: LoreProfiles,
  language: string,
): ProfileRef[] {
  if (entry.category !== "location") return [];
  const place = normalizeMatchText(entry.name, language);
  if (place === "") return [];
  const owns = (name: string) => namesOwner(place, normalizeMatchText(name, language));
  return [
    ...profiles.characters
      .filter((profile) => owns(profile.name))
      .map((profile): ProfileRef => ({ kind: "character", id: profile.id })),
    ...profiles.players
      .filter((profile) => owns(profile.name))
      .map((profile): ProfileRef => ({ kind: "player", id: profile.id })),
  ];
}
