import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { UNDO_WINDOW_MS } from "./message-undo";
import { createHarness, said, testChat } from "./test-support/chat-action-harness";

const contents = (harness: ReturnType<typeof createHarness>) =>
  harness.open()?.messages.map((message) => message.content);

describe("deleting messages with undo", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  const fiveMessages = () =>
    createHarness([
      testChat("chat_a", { messages: ["1", "2", "3", "4", "5"].map((t) => said(t)) }),
    ]);

  it("undoes only the second of two deletions", async () => {
    const harness = fiveMessages();
    await harness.deletes.deleteMessage(0);
    await harness.deletes.deleteMessage(0);
    harness.deletes.undoDelete();
    expect(contents(harness)).toEqual(["2", "3", "4", "5"]);
    harness.deletes.undoDelete();
    expect(contents(harness)).toEqual(["2", "3", "4", "5"]);
  });

  it("makes a deletion final after the undo window", async () => {
    const harness = fiveMessages();
    await harness.deletes.deleteMessage(4);
    vi.advanceTimersByTime(UNDO_WINDOW_MS - 1);
    expect(harness.undoRecord.value).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(harness.undoRecord.value).toBeNull();
    harness.deletes.undoDelete();
    expect(contents(harness)).toEqual(["1", "2", "3", "4"]);
  });

  it("puts messages back at the end of a chat that shrank meanwhile", async () => {
    const harness = fiveMessages();
    await harness.deletes.deleteFromHere(2);
    expect(contents(harness)).toEqual(["1", "2"]);
    expect(harness.calls).toContain("stopSpeech");
    harness.deps.chats.value = [testChat("chat_a", { messages: [said("x"), said("y")] })];
    harness.deletes.undoDelete();
    expect(contents(harness)).toEqual(["x", "y", "3", "4", "5"]);
  });

  it("restores into its own chat even when another is open, and not into a deleted one", async () => {
    const harness = fiveMessages();
    await harness.deletes.deleteMessage(1);
    harness.deps.chats.value = [...harness.deps.chats.value, testChat("chat_b")];
    harness.deps.activeChatId.value = "chat_b";
    harness.deletes.undoDelete();
    expect(harness.chat("chat_a")?.messages).toHaveLength(5);

    harness.deps.activeChatId.value = "chat_a";
    await harness.deletes.deleteMessage(0);
    harness.deps.chats.value = [];
    harness.deletes.undoDelete();
    expect(harness.undoRecord.value).toBeNull();
  });

  it("refuses to cut from a message while a reply is generated, and keeps everything on cancel", async () => {
    const harness = fiveMessages();
    harness.busy.generating = true;
    await harness.deletes.deleteFromHere(1);
    expect(harness.calls).toEqual(["busy"]);
    harness.busy.generating = false;
    harness.answers.confirm = false;
    await harness.deletes.deleteFromHere(1);
    await harness.deletes.deleteMessage(1);
    expect(contents(harness)).toHaveLength(5);
    expect(harness.undoRecord.value).toBeNull();
  });
});
