import { signal } from "@preact/signals";
import { describe, expect, it, vi } from "vitest";
import type { ChatRecord } from "../records";
import type { InputMode } from "./input-mode";
import { createInputModeChoice } from "./input-mode-choice";
import { said, testChat } from "./test-support/chat-action-harness";

function setUp(mode: InputMode = "strict") {
  const story = { text: "Sie trafen sich am Hafen.", coveredMessageCount: 2 };
  const chats = signal<readonly ChatRecord[]>([
    testChat("played", { messages: [said("Hallo"), said("Hi", "ai")], storyline: story }),
    testChat("notes", { messages: [said("Szene beginnt", "system")], storyline: story }),
  ]);
  const deps = {
    inputMode: signal(mode),
    chats,
    language: signal("en" as const),
    setupPending: signal(true),
    saveNow: vi.fn(() => Promise.resolve()),
  };
  return { deps, choice: createInputModeChoice(deps) };
}

describe("setting the player input mode", () => {
  it.each([
    ["the mode in force", "strict"],
    ["an unknown value", "loose"],
    ["no value", undefined],
  ])("leaves mode and stories alone for %s", (_case, value) => {
    const { deps, choice } = setUp();
    const before = deps.chats.value;
    choice.setPlayerInputMode(value);
    expect(deps.inputMode.value).toBe("strict");
    expect(deps.chats.value).toBe(before);
  });

  it("starts every story over and marks those of played chats for a rebuild", () => {
    const { deps, choice } = setUp();
    choice.setPlayerInputMode("classic");
    expect(deps.inputMode.value).toBe("classic");
    const stories = deps.chats.value.map(({ storyline }) => storyline);
    expect(stories.map(({ text, needsRebuild }) => [text, needsRebuild])).toEqual([
      ["", true],
      ["", false],
    ]);
    expect(stories.map(({ lastError }) => lastError)).toEqual([
      "The input method changed. Story so far must be rebuilt from the unchanged chat messages.",
      "",
    ]);
    expect(deps.chats.value.map(({ messages }) => messages.length)).toEqual([2, 1]);
  });
});

describe("the first-start choice", () => {
  // The mode starts as "strict", so choosing it changes nothing but must still end the setup.
  it.each<InputMode>(["strict", "classic"])(
    "choosing %s ends the setup and saves",
    async (mode) => {
      const { deps, choice } = setUp();
      await choice.chooseInputMode(mode);
      expect([deps.inputMode.value, deps.setupPending.value]).toEqual([mode, false]);
      expect(deps.saveNow).toHaveBeenCalledOnce();
    },
  );
});
