import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { normalizeChat, type ChatRecord } from "../../records";
import { fingerprintMessages, rangeFingerprint } from "../../story";
import type { FakeTransport } from "../../shell/fake-transport";
import { chatRecordDeps } from "../state";
import type { ZantoPage } from "./create-page";
import { madePage } from "./made-page-fixture";

// The story memory's update runs and workspace load on first use: the workspace opened or
// closed before its code is there answers as it would with the code, and an update that falls
// due meanwhile runs once the code has arrived.

let transport: FakeTransport;
let page: ZantoPage;

const STORY = "Mara kommt in die Taverne und fragt den Wirt nach der alten Truhe im Keller.";

/** Thirty turns whose story covers the first nine. */
function chatWithStory(): ChatRecord {
  const messages = Array.from({ length: 30 }, (_, index) => ({
    role: index % 2 === 0 ? ("user" as const) : ("ai" as const),
    charId: null,
    content: `Mara und der Wirt sprechen zum ${String(index + 1)}. Mal über die alte Truhe.`,
  }));
  const chat = normalizeChat(
    {
      id: "chat_1",
      playerId: "default_player",
      messages,
      storyline: {
        privacyVersion: 1,
        text: STORY,
        language: "de",
        coveredMessageCount: 9,
        sourceFingerprint: fingerprintMessages(messages, 9),
        segments: [
          {
            id: "S1-9",
            startMessageIndex: 0,
            endMessageIndex: 9,
            sourceFingerprint: rangeFingerprint(messages, 0, 9),
            summary: STORY,
          },
        ],
      },
    },
    chatRecordDeps("de", page.state.ai.aiParams.peek()),
  );
  if (chat === null) throw new Error("fixture chat rejected");
  return chat;
}

const storyOf = () => page.state.chats.chats.value[0]?.storyline;

/** Whether a call's arguments carry the story as the test edits it. */
const wroteEditedStory = (args: unknown) => JSON.stringify(args).includes("Der Wirt schweigt.");

beforeEach(() => {
  ({ page, transport } = madePage({
    hold_state_pieces: () => null,
    save_state_pieces: () => null,
  }));
  page.state.chats.chats.value = [chatWithStory()];
});

function pressEscape() {
  page.keys.windowKeys.handleWindowKeydown(
    new KeyboardEvent("keydown", { key: "Escape", cancelable: true }),
  );
}

describe("the story-so-far workspace before its code has loaded", () => {
  it("opens at once on the chat's story", () => {
    page.storyline.openStoryline("chat_1");
    const { cells, code } = page.storyline;
    expect({
      open: page.state.workspaces.storylineOpen.value,
      chat: cells.modalChatId.value,
      draft: cells.draft.value,
      code: code.module.value,
    }).toEqual({ open: true, chat: "chat_1", draft: STORY, code: null });
  });

  it("closes on Escape once the code is there, with the edited text stored and saved", async () => {
    page.storyline.openStoryline("chat_1");
    page.storyline.cells.draft.value = `${STORY} Der Wirt schweigt.`;
    pressEscape();
    // Escape asked for the code before this does: the workspace has closed once it is here.
    await page.storyline.code.load();
    expect(page.state.workspaces.storylineOpen.value).toBe(false);
    expect(storyOf()?.text).toBe(`${STORY} Der Wirt schweigt.`);
    // Other saves may come first on a slow machine (the chat set up above is a change too).
    await vi.waitFor(
      () => {
        expect(transport.calls.some((call) => wroteEditedStory(call.args))).toBe(true);
      },
      { timeout: 10_000 },
    );
  });
});

describe("a story update before the code has loaded", () => {
  // The text AI is ready, but its server refuses every request: a run that starts fails.
  const request = vi.fn(() => Promise.reject(new TypeError("Failed to fetch")));

  beforeEach(() => {
    page.ai.koboldStatus.value = "ready";
    request.mockClear();
    vi.stubGlobal("fetch", request);
  });

  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it("runs once the code is there", async () => {
    const outcome = await page.storyline.triggers.runStorylineUpdate("chat_1", "auto", 1);
    expect(outcome).toBe("failed");
    expect(request).toHaveBeenCalledOnce();
    expect(storyOf()?.lastError).not.toBe("");
  });

  it("starts nothing when the page has gone while the code was loading", async () => {
    const outcome = page.storyline.triggers.runStorylineUpdate("chat_1", "auto", 1);
    page.storyline.dispose();
    expect(await outcome).toBe("nothing");
    expect(request).not.toHaveBeenCalled();
    expect(storyOf()?.lastError).toBe("");
  });
});
