import { describe, expect, it } from "vitest";
import type { EffectiveLoreEntry, LoreMatch } from "../../records";
import { locationPathText, loreMatchSummary, modelButtonText } from "./ai-status-details";
import { loreChips, type LoreChipContext } from "./lore-quick-bar";

const entry = (id: string, name: string, extra: Partial<EffectiveLoreEntry> = {}) =>
  ({
    id,
    name,
    content: "…",
    enabled: true,
    category: "general",
    parentLocationId: null,
    ...extra,
  }) as EffectiveLoreEntry;

const context = (overrides: Partial<LoreChipContext> = {}): LoreChipContext => ({
  isFreeChat: false,
  pathIds: new Set(),
  locale: "de-DE",
  displayName: (name) => name.trim(),
  ...overrides,
});

describe("loreChips", () => {
  const entries = [
    entry("z", "Zauberstab"),
    entry("o", "Ölmühle", { category: "location" }),
    entry("a", "Äpfel"),
    entry("h", "Hafen", { category: "location" }),
    entry("off", "Abgeschaltet", { enabled: false }),
    entry("empty", "Leer", { content: "  " }),
  ];

  it("lists enabled entries with content, places first, each group by name in the language", () => {
    expect(loreChips(entries, context()).map((chip) => chip.label)).toEqual([
      "📍 Hafen",
      "📍 Ölmühle",
      "📖 Äpfel",
      "📖 Zauberstab",
    ]);
  });

  it("marks places on the current path and titles them accordingly", () => {
    const [harbour, mill] = loreChips(entries, context({ pathIds: new Set(["o"]) }));
    expect(harbour).toMatchObject({ onPath: false, title: "Hafen als aktuelle Location setzen" });
    expect(mill).toMatchObject({ onPath: true, title: "Ölmühle gehört zum aktuellen Ortspfad" });
  });

  it("turns places into lorebook chips in a free chat", () => {
    const [harbour] = loreChips(entries, context({ isFreeChat: true }));
    expect(harbour).toEqual({
      kind: "lore",
      id: "h",
      label: "📖 Hafen",
      title: "Hafen im Lore-Menü öffnen",
    });
  });
});

const match = (entryId: string, keyword: string, entryName: string): LoreMatch => ({
  entryId,
  keyword,
  entryName,
  content: "",
  category: "general",
});

describe("loreMatchSummary", () => {
  it("shows the first match with a count of the others and lists all in the title", () => {
    const summary = loreMatchSummary(
      [
        match("a", "Drache", "Drachen"),
        match("b", "Burg", "Burg Eisen"),
        match("c", "Wald", "Wald"),
      ],
      new Set(),
    );
    expect(summary).toEqual({
      entryId: "a",
      label: "📚 Lore: „Drache“ → Drachen ",
      badge: "+2",
      title: "„Drache“ → Drachen\n„Burg“ → Burg Eisen\n„Wald“ → Wald",
    });
  });

  it("leaves out places on the path and shows nothing when none remains", () => {
    const matches = [match("home", "Haus", "Haus"), match("sword", "Schwert", "Schwert")];
    expect(loreMatchSummary(matches, new Set(["home"]))).toMatchObject({
      entryId: "sword",
      badge: "",
    });
    expect(loreMatchSummary(matches, new Set(["home", "sword"]))).toBeNull();
  });
});

describe("status details", () => {
  it("joins the path outermost first and names unnamed places", () => {
    expect(locationPathText([{ name: " Stadt " }, { name: "  " }, { name: "Küche" }])).toBe(
      "Stadt → Location → Küche",
    );
  });

  it.each([
    [6144, "🎮 VRAM: 6144 MB"],
    [null, "🎮 VRAM: –"],
  ])("shows VRAM %j as %j", (vramUsedMb, text) => {
    const model = modelButtonText({
      modelName: "Mistral",
      familyLine: "Family: Mistral",
      sourceText: "GGUF metadata + model catalog",
      ramUsedMb: 2048,
      vramUsedMb,
    });
    expect(model.parts).toEqual(["🧠 Mistral", "🧬 Family: Mistral", "💻 RAM: 2048 MB", text]);
    expect(model.title).toBe("Mistral\nFamily: Mistral\nGGUF metadata + model catalog");
  });
});
