import type { EffectiveLoreEntry, LoreMatch } from "../../records";

// The demonstration chat of the harness: a long conversation, a few lore entries with a place
// inside a place, and what the status bar shows while a model runs.

const LINES = [
  "Der Regen trommelt auf das Dach der alten Mühle, als Mira die Tür aufstößt.",
  "„Hier ist niemand“, flüstert sie und hebt die Laterne. *Sie tastet nach dem Schlüssel.*",
  "Im Staub vor dem Kamin zeichnen sich frische Fußspuren ab, kaum eine Stunde alt.",
  "*Ich knie mich neben die Spuren.* „Zwei Personen. Eine davon hinkt.“",
];

export function demoMessages(count: number) {
  return Array.from({ length: count }, (_, index) => ({
    role: index % 2 === 0 ? "ai" : "user",
    content: `${LINES[index % LINES.length] ?? ""} (${index + 1})`,
    timestamp: "20:15 – 12.03.2025",
  }));
}

const lore = (id: string, name: string, extra: Partial<EffectiveLoreEntry> = {}) =>
  ({
    id,
    name,
    keywords: name,
    content: `${name}: Beschreibung.`,
    language: "de",
    translation: null,
    enabled: true,
    category: "general",
    parentLocationId: null,
    locationOwners: [],
    locationResidents: [],
    locationGuests: [],
    ...extra,
  }) satisfies EffectiveLoreEntry;

export const DEMO_LORE: readonly EffectiveLoreEntry[] = [
  lore("village", "Eschenbach", { category: "location" }),
  lore("mill", "Alte Mühle", { category: "location", parentLocationId: "village" }),
  lore("key", "Eiserner Schlüssel"),
  lore("guild", "Gilde der Laternenträger"),
  lore("river", "Schwarzwasser", { category: "location" }),
];

export const DEMO_MATCHES: readonly LoreMatch[] = [
  {
    entryId: "key",
    entryName: "Eiserner Schlüssel",
    keyword: "Schlüssel",
    content: "",
    category: "general",
  },
  {
    entryId: "guild",
    entryName: "Gilde der Laternenträger",
    keyword: "Laterne",
    content: "",
    category: "general",
  },
];
