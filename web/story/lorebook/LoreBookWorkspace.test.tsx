import { computed, signal } from "@preact/signals";
import { afterEach, describe, expect, it } from "vitest";
import { createAiTaskSlot } from "../../ai";
import { newCharacter, newGroup, newPlayer, normalizeChat, type LoreEntry } from "../../records";
import { createAppDialogs } from "../../shell/dialogs";
import type { Language } from "../../shell/languages";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { defaultAiParams } from "../../ai";
import { storyHooks } from "../chat-story-hooks";
import { normalizeLoreEntry } from "../lore-records";
import { createLoreDraftCells } from "./lore-draft-cells";
import { createLoreBook } from "./lorebook-model";
import { LoreBookWorkspace } from "./LoreBookWorkspace";

// The editor of a place over a chat that stands in the kitchen of a house, and what the slots
// of the neighbouring features add.

const place = (id: string, fields: Record<string, unknown> = {}) =>
  normalizeLoreEntry({ id, name: id, content: `Über ${id}.`, category: "location", ...fields })!;

function workspace(selected: string, slots = {}) {
  const lorebook = signal<readonly LoreEntry[]>([
    place("Haus", { language: "de-at" }),
    place("Küche", { parentLocationId: "Haus", language: "mul" }),
    place("Keller", { content: "  " }),
  ]);
  const chats = signal([
    normalizeChat(
      { id: "chat_1", charId: "c1", playerId: "p1", activeLocationLoreId: "Küche" },
      {
        story: storyHooks("de"),
        normalizeParams: () => defaultAiParams(),
        matchingPresetId: () => null,
      },
    )!,
  ]);
  const language = signal<Language>("fr");
  const book = createLoreBook({
    lorebook,
    chats,
    activeLoreId: signal(selected),
    openChat: computed(() => chats.value[0] ?? null),
    profiles: {
      characters: signal([{ ...newCharacter("c1"), name: "Sophie" }]),
      players: signal([{ ...newPlayer("p1"), name: "Lena" }]),
      groups: signal([newGroup("g1")]),
    },
    language,
    loreBookOpen: signal(true),
    loreWebOpen: signal(false),
    drafts: createLoreDraftCells(),
    dialogs: createAppDialogs(language),
    commitAndSave: (change) => {
      change();
      return Promise.resolve();
    },
    showLoreTab: () => undefined,
  });
  const aiTasks = createAiTaskSlot({
    isGenerating: signal(false),
    isImageGenerating: signal(false),
  });
  return {
    book,
    view: renderView(
      <LoreBookWorkspace
        book={book}
        aiTasks={aiTasks}
        saveCloseLabel="Speichern & Schließen"
        spellcheck
        slots={slots}
      />,
    ),
  };
}

let view: Rendered;
afterEach(() => {
  view.unmount();
});

describe("the lorebook's editor", () => {
  it("shows the chat's current place with its path and leaves it", () => {
    const opened = workspace("Küche");
    view = opened.view;
    const block = view.root.querySelector(".lorebook-current-location")!;
    expect(block.textContent).toContain("📍 Aktuelle Location dieses Chats: Haus → Küche");
    expect(view.root.querySelector("textarea")!.getAttribute("lang")).toBe("fr");
    view.update(() => {
      view.button("Location verlassen / zurücksetzen").click();
    });
    expect(view.button("📍 Als aktuelle Location setzen").disabled).toBe(false);
    expect(opened.book.openChat.value?.activeLocationLoreId).toBeNull();
  });

  it("offers no current place for an empty text and keeps an unlisted language", () => {
    view = workspace("Keller").view;
    expect(view.button("📍 Als aktuelle Location setzen").disabled).toBe(true);
    view.update(() => {
      view.button("📍 Haus").click();
    });
    const language = [...view.root.querySelectorAll("select")][2]!;
    expect(language.value).toBe("de-at");
    expect([...language.options].at(-1)!.textContent).toBe("de-at");
    expect(view.root.querySelector("textarea")!.getAttribute("lang")).toBe("de-at");
    const checks = [...view.root.querySelectorAll(".lorebook-roles label")].map((l) =>
      l.textContent.trim(),
    );
    expect(checks).toEqual(["🎭 Sophie", "👤 Lena", "🎭 Sophie", "👤 Lena"]);
  });

  it("hands the neighbouring features their places, and the online view replaces the editor", () => {
    const opened = workspace("Haus", {
      entryFileActions: <button type="button">💾 Eintrag speichern</button>,
      entryUploadButton: (entry: LoreEntry) => <button type="button">⬆ {entry.id}</button>,
      contentTools: () => <button type="button">🔍 Prüfen</button>,
      draftGenerator: (entry: LoreEntry) => <p class="generator">für {entry.id}</p>,
      onlineArea: <p class="online">Online</p>,
    });
    view = opened.view;
    expect(view.button("⬆ Keller")).toBeDefined();
    expect(view.button("🔍 Prüfen")).toBeDefined();
    expect(view.root.querySelector(".generator")!.textContent).toBe("für Haus");
    view.update(() => {
      opened.book.loreWebOpen.value = true;
    });
    expect(view.root.querySelector(".online")).not.toBeNull();
    expect(view.root.querySelector(".lorebook-editor")).toBeNull();
    view.update(() => {
      view.button("📍 Küche").click();
    });
    expect(view.root.querySelector(".online")).toBeNull();
  });
});
