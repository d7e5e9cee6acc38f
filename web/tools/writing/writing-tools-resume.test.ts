import { signal } from "@preact/signals";
import { describe, expect, it } from "vitest";
import {
  applyWritingToolsResume,
  collectWritingToolsResume,
  readWritingToolsResume,
  type WritingToolsResume,
  type WritingToolsResumeCells,
} from "./writing-tools-resume";

function cells(): WritingToolsResumeCells {
  const empty = readWritingToolsResume(null);
  return Object.fromEntries(
    Object.entries(empty).map(([key, value]) => [key, signal(value)]),
  ) as unknown as WritingToolsResumeCells;
}

const restore = { chatExists: () => true, loreEntryExists: () => true };

describe("the writing tools' saved texts", () => {
  it("caps each text and reads odd values back as their defaults", () => {
    const record = readWritingToolsResume({
      proofreaderSource: "x".repeat(30_001),
      messageRewriteResult: 7,
      playerMessageInsertAfterIndex: 2.5,
      playerMessageInsertSenderSelection: "",
      playerMessageInsertText: "y".repeat(100_001),
      sceneDraftMode: "wild",
      loreRewrittenText: "z".repeat(500_001),
      showLoreGenerator: "true",
    });
    expect(record.proofreaderSource).toHaveLength(30_000);
    expect(record.messageRewriteResult).toBe("");
    expect(record.playerMessageInsertAfterIndex).toBe(-1);
    expect(record.playerMessageInsertSenderSelection).toBe("player");
    expect(record.playerMessageInsertText).toHaveLength(100_000);
    expect(record.sceneDraftMode).toBe("standard");
    expect(record.loreRewrittenText).toHaveLength(500_000);
    expect(record.showLoreGenerator).toBe(false);
  });

  it("comes back as it was saved, the dialogs' own state aside", () => {
    const saved = cells();
    saved.proofreaderResult.value = "Korrigiert.";
    saved.playerMessageInsertChatId.value = "chat_1";
    saved.playerMessageInsertAfterIndex.value = 3;
    saved.sceneDraftMode.value = "extreme";
    saved.lorePreviewTargetId.value = "lore_1";
    saved.loreRewrittenText.value = "Entwurf";
    saved.showDraftGenerator.value = true;
    const record = collectWritingToolsResume(saved);
    const restored = cells();
    applyWritingToolsResume(restored, JSON.parse(JSON.stringify(record)), {
      ...restore,
      sceneBookRestored: true,
      loreEditorRestored: false,
    });
    expect(collectWritingToolsResume(restored)).toEqual(record);
  });

  it.each<
    [
      string,
      Partial<Record<"chat" | "lore" | "scene" | "loreEditor", boolean>>,
      Partial<WritingToolsResume>,
    ]
  >([
    [
      "a vanished insert chat",
      { chat: false },
      {
        playerMessageInsertChatId: "",
        playerMessageInsertAfterIndex: -1,
        playerMessageInsertText: "Text",
      },
    ],
    ["a vanished lore target", { lore: false }, { lorePreviewTargetId: "", loreRewrittenText: "" }],
    [
      "closed workspaces",
      { scene: false, loreEditor: false },
      { showDraftGenerator: false, showLoreGenerator: false },
    ],
  ])("drops what belongs to %s", (_case, present, expected) => {
    const stored = {
      playerMessageInsertChatId: "chat_1",
      playerMessageInsertAfterIndex: 2,
      playerMessageInsertText: "Text",
      lorePreviewTargetId: "lore_1",
      loreRewrittenText: "Entwurf",
      showDraftGenerator: true,
      showLoreGenerator: true,
    };
    const restored = cells();
    applyWritingToolsResume(restored, stored, {
      chatExists: () => present.chat ?? true,
      loreEntryExists: () => present.lore ?? true,
      sceneBookRestored: present.scene ?? true,
      loreEditorRestored: present.loreEditor ?? true,
    });
    expect(collectWritingToolsResume(restored)).toMatchObject(expected);
  });
});
