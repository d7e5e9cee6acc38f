import { profileRefKey } from "./lore-records";
import { uniqueRefNames, withoutRefs, type LoreProfiles } from "./lore-chat-state";
import type { EffectiveLoreEntry, ProfileRef } from "../records";

// The current place as binding canon for the model: who owns it and lives there is fact, and
// older messages that say otherwise are errors. Small models forget a home's owner quickly;
// the block in the system prompt and the note before each reply keep it in view.

export interface CanonProfile {
  ref: ProfileRef;
  name: string;
}

const RULES = [
  "VERBINDLICHE REGELN:",
  "- Die Szene findet weiterhin an diesem Ort statt, bis ZANTO eine andere Location aktiviert.",
  "- Besitzer- und Bewohnerangaben sind unveränderliche Fakten. Weise den Ort niemals einer anderen Person zu.",
  "- Besitzer und dauerhafte Bewohner kennen ihr Zuhause. Stelle den Ort für sie niemals als fremd oder erstmals gesehen dar.",
  "- Falls ältere Chatnachrichten diesem Ortszustand widersprechen, sind diese Aussagen Fehler. Befolge immer den hier angegebenen aktuellen Zustand.",
  "- Eine nur erwähnte andere Location verändert den Aufenthaltsort nicht.",
];

function placeName(place: EffectiveLoreEntry): string {
  return place.name.trim() || "Location";
}

function locationPath(chain: readonly EffectiveLoreEntry[]): string {
  return chain.map(placeName).join(" → ");
}

function listsRef(refs: readonly ProfileRef[], ref: ProfileRef): boolean {
  return refs.some((member) => profileRefKey(member) === profileRefKey(ref));
}

function roleOf(profile: CanonProfile, chain: readonly EffectiveLoreEntry[]): string {
  if (chain.some((place) => listsRef(place.locationOwners, profile.ref))) {
    return "Eigentümer/in / owner";
  }
  if (chain.some((place) => listsRef(place.locationResidents, profile.ref))) {
    return "dauerhafte/r Bewohner/in / permanent resident";
  }
  return chain.some((place) => listsRef(place.locationGuests, profile.ref)) ? "Gast / guest" : "";
}

function placeSection(place: EffectiveLoreEntry, current: boolean, profiles: LoreProfiles): string {
  const owners = uniqueRefNames(place.locationOwners, profiles);
  const residents = uniqueRefNames(
    withoutRefs(place.locationResidents, place.locationOwners),
    profiles,
  );
  return [
    current
      ? `--- AKTUELLER ORT / CURRENT PLACE: ${placeName(place)} ---`
      : `--- ÜBERGEORDNETER ORT / PARENT PLACE: ${placeName(place)} ---`,
    owners.length > 0 ? `Besitzer / owner: ${owners.join(", ")}` : "",
    residents.length > 0
      ? `Dauerhafte Bewohner / permanent residents: ${residents.join(", ")}`
      : "",
    place.content.trim(),
  ]
    .filter((line) => line !== "")
    .join("\n");
}

export function buildLocationCanonBlock(
  chain: readonly EffectiveLoreEntry[],
  player: CanonProfile | null,
  character: CanonProfile | null,
  profiles: LoreProfiles,
): string {
  if (chain.length === 0) return "";
  const sections = chain
    .map((place, index) => placeSection(place, index === chain.length - 1, profiles))
    .join("\n\n");
  const roles = [player, character]
    .map((profile) => (profile ? { name: profile.name, role: roleOf(profile, chain) } : null))
    .filter((entry): entry is { name: string; role: string } => entry !== null && entry.role !== "")
    .map((entry) => `${entry.name}: ${entry.role}`);
  return [
    "=== AKTUELLE LOCATION – VERBINDLICHER SZENENZUSTAND / HARD CANON ===",
    `Ortspfad / location path: ${locationPath(chain)}`,
    sections,
    roles.length > 0 ? `Rollen an diesem Ort / roles here:\n${roles.join("\n")}` : "",
    ...RULES,
  ]
    .filter((part) => part !== "")
    .join("\n\n");
}

export function buildLocationCanonNote(
  chain: readonly EffectiveLoreEntry[],
  player: CanonProfile | null,
  character: CanonProfile | null,
  profiles: LoreProfiles,
): string {
  if (chain.length === 0) return "";
  const names = (list: "locationOwners" | "locationResidents" | "locationGuests") =>
    uniqueRefNames(
      chain.flatMap((place) => place[list]),
      profiles,
    );
  const owners = names("locationOwners");
  const residents = names("locationResidents").filter((name) => !owners.includes(name));
  const guests = names("locationGuests").filter(
    (name) => !owners.includes(name) && !residents.includes(name),
  );
  let characterSentence = "";
  if (character) {
    if (owners.includes(character.name)) {
      characterSentence = `${character.name} ist Eigentümer/in und kennt dieses Zuhause vollständig.`;
    } else if (residents.includes(character.name)) {
      characterSentence = `${character.name} wohnt hier dauerhaft und kennt diesen Ort.`;
    } else if (guests.includes(character.name)) {
      characterSentence = `${character.name} ist hier Gast.`;
    }
  }
  const sentences = [
    `Aktuelle Location: ${locationPath(chain)}.`,
    owners.length > 0 ? `Besitzer: ${owners.join(", ")}.` : "",
    residents.length > 0 ? `Dauerhafte Bewohner: ${residents.join(", ")}.` : "",
    player && guests.includes(player.name) ? `${player.name} ist hier Gast.` : "",
    characterSentence,
  ].filter((sentence) => sentence !== "");
  return `[OOC HARD CANON: ${sentences.join(" ")} Widersprich diesen Fakten nicht, auch wenn ältere Nachrichten etwas anderes behaupten.]`;
}
