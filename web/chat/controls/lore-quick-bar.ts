import type { EffectiveLoreEntry } from "../../records";

// The chips of the lore quick bar. Its texts are German in every language.

export const LORE_QUICK_BAR_NAME = "Lore-Schnellwahl";
export const LORE_QUICK_BAR_LABEL = "📚 Lore";
export const NO_ACTIVE_LORE = "Keine aktiven Lore-Einträge";
export const RESET_LOCATION_LABEL = "📍 ×";
export const RESET_LOCATION_TITLE = "Aktuelle Location zurücksetzen";
export const LORE_MENU_LABEL = "⚙️ Lore-Menü";

export type LoreChip =
  /** Makes the place the chat's current location. */
  | { kind: "location"; id: string; label: string; title: string; onPath: boolean }
  /** Opens the lorebook at the entry. */
  | { kind: "lore"; id: string; label: string; title: string };

export interface LoreChipContext {
  /** Free chats have no current location, so their places open the lorebook like any entry. */
  readonly isFreeChat: boolean;
  /** Ids of the current location and the places that contain it. */
  readonly pathIds: ReadonlySet<string>;
  /** The interface language's locale, for the order of names. */
  readonly locale: string;
  readonly displayName: (name: string) => string;
}

function toChip(entry: EffectiveLoreEntry, name: string, context: LoreChipContext): LoreChip {
  if (entry.category === "location" && !context.isFreeChat) {
    const onPath = context.pathIds.has(entry.id);
    const title = onPath
      ? `${name} gehört zum aktuellen Ortspfad`
      : `${name} als aktuelle Location setzen`;
    return { kind: "location", id: entry.id, label: `📍 ${name}`, title, onPath };
  }
  return { kind: "lore", id: entry.id, label: `📖 ${name}`, title: `${name} im Lore-Menü öffnen` };
}

/** The enabled entries with content, places first, then by name in the interface language. */
export function loreChips(
  entries: readonly EffectiveLoreEntry[],
  context: LoreChipContext,
): LoreChip[] {
  const named = entries
    .filter((entry) => entry.enabled && entry.content.trim() !== "")
    .map((entry) => ({ entry, name: context.displayName(entry.name) }));
  // Making a collator loads the engine's collation data, tens of milliseconds at start-up: a
  // list of none or one has nothing to sort.
  if (named.length > 1) {
    const collator = new Intl.Collator(context.locale);
    named.sort(
      (a, b) =>
        Number(b.entry.category === "location") - Number(a.entry.category === "location") ||
        collator.compare(a.name, b.name),
    );
  }
  return named.map(({ entry, name }) => toChip(entry, name, context));
}
