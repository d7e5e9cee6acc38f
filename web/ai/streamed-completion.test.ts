import { describe, expect, it, vi } from "vitest";
import { createGenerationSession } from "./generation-session";
import { createKoboldClient } from "./kobold-client";
import { defaultAiParams } from "./sampling-params";
import { streamChatCompletion } from "./streamed-completion";

const request = {
  messages: [{ role: "user" as const, content: "Hallo" }],
  params: defaultAiParams(),
  stop: [],
};

function setUp() {
  const session = createGenerationSession({ countTokens: () => Promise.resolve(null) });
  const client = createKoboldClient("http://127.0.0.1:1");
  const post = vi.spyOn(client, "postStreamedCompletion");
  return { session, client, post };
}

describe("one streamed completion", () => {
  it("needs an open session", async () => {
    const { session, client, post } = setUp();
    await expect(streamChatCompletion(session, client, request)).rejects.toThrow(
      "Generation controller unavailable",
    );
    expect(post).not.toHaveBeenCalled();
  });

  it("sends nothing after a cancel during prompt assembly and keeps the cancelled phase", async () => {
    const { session, client, post } = setUp();
    session.isGenerating.value = true;
    session.beginGeneration("Mira");
    session.cancelGeneration();
    await expect(streamChatCompletion(session, client, request)).rejects.toMatchObject({
      name: "AbortError",
    });
    expect(post).not.toHaveBeenCalled();
    expect(session.generationPhase.value).toBe("cancelled");
    expect(session.classifyFailure(new Error("aborted"))).toEqual({ cancelled: true });
    session.endGeneration();
  });
});
