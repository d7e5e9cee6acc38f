import { describe, expect, it } from "vitest";
import type { ChatMessage, ChatRecord, StorylineSegment, StorylineState } from "../records";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { emptyStoryline } from "./storyline-state";
import { isStorylineUpdateDue, newMessagesSinceCoverage, planStorylineUpdate } from "./update-plan";
import { startingChain } from "./update-reuse";
import { decideUpdate, storeUpdate, type UpdateDecision, type UpdateResult } from "./update-store";
import { autoUpdatePausedText, chatChangedText, incompleteRebuildText } from "./update-texts";

type StoryChat = Pick<ChatRecord, "messages" | "storyline" | "mode">;

function messages(count: number): ChatMessage[] {
  return Array.from({ length: count }, (_, index) => ({
    role: index % 2 === 0 ? "user" : "ai",
    content: `Beitrag ${index + 1}`,
    charId: index % 2 === 0 ? null : "char_wirt",
  }));
}

function segment(list: ChatMessage[], start: number, end: number): StorylineSegment {
  return {
    id: `S${start + 1}-${end}`,
    startMessageIndex: start,
    endMessageIndex: end,
    sourceFingerprint: rangeFingerprint(list, start, end),
    summary: "Bisher.",
    events: [],
    currentState: "",
  };
}

function chat(count: number, covered: number, change: Partial<StorylineState> = {}): StoryChat {
  const list = messages(count);
  return {
    mode: "roleplay",
    messages: list,
    storyline: {
      ...emptyStoryline("de"),
      text: covered > 0 ? "Die Geschichte bisher." : "",
      coveredMessageCount: covered,
      sourceFingerprint: fingerprintMessages(list, covered),
      segments: covered > 0 ? [segment(list, 0, covered)] : [],
      ...change,
    },
  };
}

const EVERY_20 = { enabled: true, updateEveryMessages: 20 as const };

describe("when an automatic update is due", () => {
  it("holds the reply once 19 messages wait, and the held run summarises up to the recent window", () => {
    expect(isStorylineUpdateDue(chat(27, 9), EVERY_20)).toBe(false);
    expect(isStorylineUpdateDue(chat(28, 9), EVERY_20)).toBe(true);
    expect(planStorylineUpdate(chat(28, 9), EVERY_20, "auto", 1)).toEqual({
      full: false,
      start: 9,
      end: 17,
    });
  });

  it("holds nothing when the due run would find no stretch before the recent window", () => {
    const small = chat(11, 0);
    expect(newMessagesSinceCoverage(small) + 1).toBe(12);
    expect(isStorylineUpdateDue(small, { enabled: true, updateEveryMessages: 12 })).toBe(false);
    expect(isStorylineUpdateDue(chat(23, 0), { enabled: true, updateEveryMessages: 12 })).toBe(
      true,
    );
  });

  it.each([
    ["a free chat", { ...chat(28, 9), mode: "free" as const }, EVERY_20],
    ["the feature off", chat(28, 9), { ...EVERY_20, enabled: false }],
    ["a pending proposal", chat(28, 9, { pendingText: "Vorschlag" }), EVERY_20],
    ["a story that needs a rebuild", chat(28, 9, { needsRebuild: true }), EVERY_20],
    ["a recorded failure", chat(28, 9, { lastError: "KI-Fehler" }), EVERY_20],
  ])("never with %s", (_name, story, settings) => {
    expect(isStorylineUpdateDue(story, settings)).toBe(false);
  });
});

describe("planning a run", () => {
  it.each([
    ["an automatic run with too few new messages", chat(20, 9), "auto", "not-enough"],
    [
      "the update button when the window starts at the covered index",
      chat(21, 9),
      "force",
      "nothing-new",
    ],
    [
      "the update button with older messages waiting",
      chat(30, 9),
      "force",
      { full: false, start: 9, end: 18 },
    ],
    ["a rebuild of the whole chat", chat(45, 9), "rebuild", { full: true, start: 0, end: 45 }],
    [
      "the update button on a story that needs a rebuild",
      chat(45, 9, { needsRebuild: true }),
      "force",
      { full: true, start: 0, end: 45 },
    ],
  ] as const)("%s", (_name, story, mode, expected) => {
    expect(planStorylineUpdate(story, EVERY_20, mode)).toEqual(expected);
  });

  it("cannot extend a story whose text was emptied by hand", () => {
    const emptied = chat(40, 9, { text: "", segments: [] });
    expect(startingChain(emptied, { full: false, start: 9, end: 28 }, "de")).toBeNull();
    expect(incompleteRebuildText(9, 40, "de")).toBe(
      "Der vollständige Neuaufbau ist unvollständig (9 von 40 Nachrichten). Dieser Teilstand kann nicht als aktuelle Handlung übernommen werden.",
    );
    const intact = chat(40, 9);
    expect(startingChain(intact, { full: false, start: 9, end: 28 }, "de")).toEqual(
      intact.storyline.segments,
    );
    expect(startingChain(intact, { full: true, start: 0, end: 40 }, "de")).toEqual([]);
  });
});

function result(story: StoryChat, change: Partial<UpdateResult> = {}): UpdateResult {
  const end = change.end ?? 17;
  return {
    mode: "auto",
    full: false,
    end,
    story: "Die neue Geschichte.",
    segments: [segment(story.messages, 0, 9), segment(story.messages, 9, end)],
    warnings: [],
    verificationErrors: [],
    fingerprint: fingerprintMessages(story.messages, end),
    messageCount: story.messages.length,
    ...change,
  };
}

const WARNING = {
  claim: "Mara kam 1987 an.",
  evidence: "",
  reason: "unsupported_claim",
  confidence: 1,
};
const ERROR = { sectionStart: 10, sectionEnd: 17, code: "http-error" as const, detail: "HTTP 503" };

describe("deciding and storing a result", () => {
  const base = chat(28, 9);
  it.each([
    [
      "the user's rebuild",
      { mode: "rebuild", full: true },
      true,
      { pendingReason: "manual-review", verificationStatus: "verified" },
    ],
    [
      "a rebuild because the story needed one",
      { mode: "auto", full: true },
      false,
      { pendingReason: "", verificationStatus: "never" },
    ],
    [
      "a fact-check warning",
      { warnings: [WARNING], verificationErrors: [ERROR] },
      true,
      { pendingReason: "warning", verificationStatus: "warning" },
    ],
    [
      "only technical check failures",
      { verificationErrors: [ERROR] },
      true,
      { pendingReason: "", verificationStatus: "unavailable" },
    ],
  ] as [string, Partial<UpdateResult>, boolean, UpdateDecision][])(
    "%s",
    (_name, change, verification, decision) => {
      expect(decideUpdate(result(base, change), verification)).toEqual(decision);
    },
  );

  it("commits a clean result, moving the old text into the history", () => {
    const failed = chat(28, 9, { lastError: "alt", warnings: [WARNING] });
    const run = result(failed);
    const { storyline, stored } = storeUpdate(
      failed,
      run,
      decideUpdate(run, true),
      "de",
      "2026-12-17T22:00:00.000Z",
    );
    expect(stored).toBe(true);
    expect(storyline).toMatchObject({
      text: "Die neue Geschichte.",
      language: "de",
      coveredMessageCount: 17,
      sourceFingerprint: fingerprintMessages(failed.messages, 17),
      updatedAt: "2026-12-17T22:00:00.000Z",
      segments: run.segments,
      verificationStatus: "verified",
      pendingText: "",
      warnings: [],
      lastError: "",
      needsRebuild: false,
    });
    expect(storyline.history[0]?.text).toBe("Die Geschichte bisher.");
  });

  it("holds a result with warnings as a proposal beside the unchanged story", () => {
    const run = result(base, { warnings: Array(6).fill(WARNING) as (typeof WARNING)[] });
    const { storyline } = storeUpdate(base, run, decideUpdate(run, true), "de", "now");
    expect(storyline).toMatchObject({
      text: "Die Geschichte bisher.",
      segments: base.storyline.segments,
      history: [],
      pendingText: "Die neue Geschichte.",
      pendingLanguage: "de",
      pendingReason: "warning",
      pendingCoveredMessageCount: 17,
      pendingSegments: run.segments,
      verificationStatus: "warning",
    });
    expect(storyline.warnings).toHaveLength(5);
  });

  it.each([
    [
      "a new message during the user's rebuild",
      { mode: "rebuild", full: true, end: 28 },
      (list: ChatMessage[]) => [...list, list[0]!],
      false,
    ],
    [
      "an edit inside the summarised stretch",
      {},
      (list: ChatMessage[]) => list.map((m, i) => (i === 12 ? { ...m, content: "anders" } : m)),
      false,
    ],
    [
      "a new message after the stretch of an automatic run",
      {},
      (list: ChatMessage[]) => [...list, list[0]!],
      true,
    ],
  ] as const)("re-checks the chat before storing: %s", (_name, change, edit, stores) => {
    const run = result(base, change);
    const now = { ...base, messages: edit(base.messages) };
    const { storyline, stored } = storeUpdate(now, run, decideUpdate(run, false), "en", "now");
    expect(stored).toBe(stores);
    if (!stores) {
      expect(storyline).toEqual({
        ...base.storyline,
        needsRebuild: true,
        lastError: chatChangedText("en"),
      });
      expect(chatChangedText("en")).toBe(
        "The chat changed while it was being summarised. Please start the update again.",
      );
    }
  });

  it("words the paused notice in the language, English where none exists", () => {
    expect(autoUpdatePausedText("xx")).toBe(
      "Automatic storyline updates are paused for this chat. Review the error under Story so far and start a manual attempt there when needed.",
    );
    expect(autoUpdatePausedText("de")).toMatch(
      /^Die automatische Handlungsaktualisierung ist für diesen Chat pausiert\./,
    );
  });
});
