import { describe, expect, it } from "vitest";
import { fingerprintMessages, STORYLINE_PRIVACY_VERSION } from "../story";
import { branchStoryline, defaultBranchTitle } from "./branching";
import { createHarness, said, testChat, withVariants } from "./test-support/chat-action-harness";

describe("branch titles and stories", () => {
  it("numbers a branch by the size of its family", () => {
    const root = testChat("chat_a");
    const branch = testChat("chat_b", {
      branch: { rootChatId: "chat_a", parentChatId: "chat_a", forkMessageCount: 0 },
    });
    expect(defaultBranchTitle(root, [root], "de")).toBe("Abend · Zweig 1");
    expect(defaultBranchTitle(root, [root, branch], "en")).toBe("Abend · Branch 2");
    expect(defaultBranchTitle(root, [root, branch], "sv")).toBe("Abend · Branch 2");
  });

  const messages = [said("Hallo"), said("Tag", "ai"), said("Wie geht's?")];
  const covering = (covered: number) =>
    testChat("chat_a", {
      messages,
      storyline: {
        privacyVersion: STORYLINE_PRIVACY_VERSION,
        text: "Bisher",
        language: "de",
        coveredMessageCount: covered,
        sourceFingerprint: fingerprintMessages(messages, covered),
        pendingText: "Entwurf",
      },
    });

  it("keeps a story that covers only the branch's own messages, without its pending draft", () => {
    const story = branchStoryline(covering(2), messages.slice(0, 2), "de");
    expect(story).toMatchObject({ text: "Bisher", needsRebuild: false, pendingText: "" });
  });

  it.each([
    ["de", "Dieser Zweig besitzt einen abweichenden Verlauf."],
    ["fr", "This branch has a different path."],
  ])("asks a roleplay branch with a shorter path to rebuild its story (%s)", (lang, error) => {
    const story = branchStoryline(covering(3), messages.slice(0, 2), lang);
    expect(story.text).toBe("");
    expect(story.needsRebuild).toBe(true);
    expect(story.lastError).toContain(error);
  });
});

describe("variants", () => {
  const chatWith = (last: boolean) =>
    testChat("chat_a", {
      messages: [
        said("Hallo"),
        withVariants(["eins", "zwei", "drei"], 2),
        ...(last ? [] : [said("Und?")]),
      ],
    });

  it("steps round from the last variant to the first in place on the last message", async () => {
    const harness = createHarness([chatWith(true)]);
    await harness.variants.stepVariant(1, 1);
    expect(harness.deps.chats.value).toHaveLength(1);
    expect(harness.open()?.messages[1]).toMatchObject({ content: "eins", activeVariantId: "v0" });
  });

  it("opens a branch for an older message and leaves the chat as it was", async () => {
    const harness = createHarness([chatWith(false)]);
    await harness.variants.stepVariant(1, 1);
    const [source, branch] = harness.deps.chats.value;
    expect(source?.messages.map((message) => message.content)).toEqual(["Hallo", "drei", "Und?"]);
    expect(branch).toMatchObject({ title: "Abend · Zweig 1", branch: { parentChatId: "chat_a" } });
    expect(branch?.messages.map((message) => message.content)).toEqual(["Hallo", "eins"]);
    expect(harness.open()?.id).toBe(branch?.id);
    expect(harness.shown).toEqual([
      "Die gewählte Variante wurde in einem neuen Zweig geöffnet; der bisherige Verlauf blieb unverändert.",
    ]);
  });

  it.each([
    [1, "drei", ["v0", "v2"]],
    [2, "zwei", ["v0", "v1"]],
  ])("deleting active variant %i of three shows %s", async (active, shown, left) => {
    const chat = testChat("chat_a", {
      messages: [said("Hallo"), withVariants(["eins", "zwei", "drei"], active)],
    });
    const harness = createHarness([chat]);
    await harness.variants.deleteVariant(1);
    const message = harness.open()?.messages[1];
    expect(message?.content).toBe(shown);
    expect(message?.variants?.map((variant) => variant.id)).toEqual(left);
    expect(harness.manager.status.value).toBe("Antwortvariante gelöscht.");
  });

  it("deletes a variant of an older message only in a new branch", async () => {
    const harness = createHarness([chatWith(false)]);
    await harness.variants.deleteVariant(1);
    const [source, branch] = harness.deps.chats.value;
    expect(source?.messages[1]?.variants).toHaveLength(3);
    expect(branch?.messages[1]?.variants?.map((variant) => variant.id)).toEqual(["v0", "v1"]);
    expect(branch?.messages[1]?.content).toBe("zwei");
  });

  it("changes nothing when the user cancels the deletion", async () => {
    const harness = createHarness([chatWith(true)]);
    harness.answers.confirm = false;
    await harness.variants.deleteVariant(1);
    expect(harness.open()?.messages[1]?.variants).toHaveLength(3);
  });
});

describe("checkpoints and branches", () => {
  it("names an unnamed checkpoint after the count and stores the chat's state", () => {
    const harness = createHarness([testChat("chat_a", { messages: [said("Hallo")] })]);
    harness.branches.createCheckpoint();
    harness.manager.checkpointDraft.value = `  ${"x".repeat(130)} `;
    harness.branches.createCheckpoint();
    const names = harness.open()?.checkpoints.map((checkpoint) => checkpoint.name);
    expect(names).toEqual(["Checkpoints dieses Chats 1", "x".repeat(120)]);
    expect(harness.open()?.checkpoints[0]?.messages).toHaveLength(1);
    expect(harness.manager.status.value).toBe("Checkpoint gespeichert.");
  });

  describe("a chat that holds the most checkpoints it can keep", () => {
    const full = () =>
      testChat("chat_a", {
        messages: [said("a"), said("b", "ai")],
        checkpoints: Array.from({ length: 100 }, (_, index) => ({ id: `cp${index}`, name: "K" })),
      });
    const limitNotice = "Dieser Chat hat bereits 100 Checkpoints";

    it("refuses another checkpoint and says so instead of reporting it saved", () => {
      const harness = createHarness([full()]);
      harness.manager.checkpointDraft.value = "Noch einer";
      harness.branches.createCheckpoint();
      expect(harness.open()?.checkpoints).toHaveLength(100);
      expect(harness.manager.status.value).toBe("");
      expect(harness.manager.checkpointDraft.value).toBe("Noch einer");
      expect(harness.shown[0]).toContain(limitNotice);
    });

    it("still opens a branch from a message, without a checkpoint link", async () => {
      const harness = createHarness([full()]);
      await harness.branches.quickBranch(1);
      const [source, branch] = harness.deps.chats.value;
      expect(source?.checkpoints).toHaveLength(100);
      expect(branch?.branch).toMatchObject({ parentChatId: "chat_a", parentCheckpointId: null });
      expect(harness.shown[0]).toContain(limitNotice);
    });
  });

  it("branches from a message with a checkpoint in the source", async () => {
    const chat = testChat("chat_a", { messages: [said("a"), said("b", "ai"), said("c")] });
    const harness = createHarness([chat]);
    harness.answers.prompt = "  Andere Wahl ";
    await harness.branches.quickBranch(1);
    const [source, branch] = harness.deps.chats.value;
    expect(source?.checkpoints).toMatchObject([{ name: "Andere Wahl" }]);
    expect(source?.checkpoints[0]?.messages).toHaveLength(2);
    expect(branch).toMatchObject({
      title: "Andere Wahl",
      branch: {
        rootChatId: "chat_a",
        parentCheckpointId: source?.checkpoints[0]?.id,
        forkMessageCount: 2,
      },
    });
    expect(harness.manager.status.value).toBe("Neuer Zweig geöffnet.");
  });

  it("refuses a branch while the AI is busy", async () => {
    const harness = createHarness([testChat("chat_a", { messages: [said("a")] })]);
    harness.busy.aiTask = true;
    await harness.branches.quickBranch(0);
    expect(harness.deps.chats.value).toHaveLength(1);
    expect(harness.calls).toContain("busy");
  });

  it("re-links a deleted branch's child to its parent and opens the parent", async () => {
    const link = (parent: string) => ({
      rootChatId: "root",
      parentChatId: parent,
      parentCheckpointId: "cp",
      forkMessageCount: 0,
    });
    const root = testChat("root");
    const middle = testChat("middle", { branch: link("root") });
    const child = testChat("child", { branch: link("middle") });
    const harness = createHarness([root, middle, child], "middle");
    harness.deps.chatMemory.value = { key: "middle" };
    await harness.branches.deleteBranch("middle");
    expect(harness.deps.chats.value.map((chat) => chat.id)).toEqual(["root", "child"]);
    expect(harness.chat("child")?.branch).toMatchObject({
      parentChatId: "root",
      parentCheckpointId: null,
    });
    expect(harness.deps.activeChatId.value).toBe("root");
    expect(harness.deps.chatMemory.value).toEqual({});
    expect(harness.manager.status.value).toBe("Der Zweig wurde gelöscht.");
  });

  it("never deletes the root of a family as a branch", async () => {
    const harness = createHarness([testChat("root")]);
    await harness.branches.deleteBranch("root");
    expect(harness.deps.chats.value).toHaveLength(1);
  });
});
