import type { EffectiveLoreEntry } from "../records";

// The current place and the places that contain it (a room in a house in a town).

export const MAX_CHAIN_PLACES = 12;

export function isUsablePlace(entry: EffectiveLoreEntry | undefined): entry is EffectiveLoreEntry {
  return (
    entry !== undefined &&
    entry.category === "location" &&
    entry.enabled &&
    entry.content.trim() !== ""
  );
}

/** The chain of places from the outermost to `locationId`; empty when that place is unusable. */
export function locationChain(
  locationId: string | null | undefined,
  entries: readonly EffectiveLoreEntry[],
): EffectiveLoreEntry[] {
  const byId = new Map(entries.map((entry) => [entry.id, entry]));
  const chain: EffectiveLoreEntry[] = [];
  const visited = new Set<string>();
  let id = locationId ?? null;
  while (id !== null && !visited.has(id) && chain.length < MAX_CHAIN_PLACES) {
    const entry = byId.get(id);
    if (!isUsablePlace(entry)) break;
    visited.add(id);
    chain.push(entry);
    id = entry.parentLocationId;
  }
  return chain.reverse();
}
