import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultAiParams, normalizeAiParams } from "../ai";
import { normalizeChat, type ChatMessage, type ChatRecord } from "../records";
import { runStorylineUpdate, storyHooks, type StorylineRunDeps } from "../story";
import { completion, createStoryAi, TEST_LIMITS } from "../story/story-ai-fixture";
import { storySectionVoices } from "./story-voices";

afterEach(() => vi.unstubAllGlobals());

const SECRET = "Ich habe den Schlüssel selbst gestohlen";

function strictChat(): ChatRecord {
  const messages: ChatMessage[] = Array.from({ length: 24 }, (_, index) =>
    index % 2 === 0
      ? {
          role: "user",
          content: `"Wo ist die Truhe?" *Mara sieht sich um.* ${SECRET} zum ${index + 1}. Mal.`,
          charId: null,
        }
      : {
          role: "ai",
          content: `Der Wirt zeigt zum ${index + 1}. Mal auf den Keller.`,
          charId: "c1",
        },
  );
  const chat = normalizeChat(
    { id: "chat_strict", mode: "roleplay", playerId: "p1", charId: "c1", messages },
    {
      story: storyHooks("de"),
      normalizeParams: (value) => normalizeAiParams(value, defaultAiParams()),
      matchingPresetId: () => null,
    },
  );
  if (!chat) throw new Error("The test chat did not load");
  return chat;
}

describe("what a story update may read of a strict-mode chat", () => {
  it("sends the spoken and visible parts of the player's turns, never the private thought", async () => {
    const { ai, bodies, slot } = createStoryAi([
      completion(JSON.stringify({ summary: "Mara fragt den Wirt nach der Truhe im Keller." })),
      completion(""),
    ]);
    slot.endAiTask();
    const chat = strictChat();
    const deps: StorylineRunDeps = {
      chats: { value: [chat] },
      story: storyHooks("de"),
      settings: {
        value: {
          enabled: true,
          updateEveryMessages: 12,
          detailLevel: "balanced",
          verificationEnabled: true,
        },
      },
      language: { value: "de" },
      slot,
      client: ai.client,
      koboldStatus: { value: "ready" },
      isGenerating: { value: false },
      isImageGenerating: { value: false },
      limits: () => TEST_LIMITS,
      voices: (current) =>
        storySectionVoices(
          current,
          {
            characters: [{ id: "c1", name: "Wirt" } as never],
            players: [{ id: "p1", name: "Mara" } as never],
            activePlayerId: "p1",
          },
          "strict",
          "de",
        ),
      errorText: String,
      cells: {
        updatingChatId: { value: "" },
        notice: { value: "" },
        draft: { value: "" },
        workspaceChatId: () => "",
        setProgress: () => undefined,
        resetProgress: () => undefined,
      },
      isCurrent: () => true,
    };
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    await runStorylineUpdate(deps, chat.id, "force");
    const sent = JSON.stringify(bodies);
    expect(bodies.length).toBeGreaterThan(0);
    expect(sent).toContain("Wo ist die Truhe?");
    expect(sent).toContain("Mara sieht sich um.");
    expect(sent).not.toContain("Schlüssel");
  });
});
