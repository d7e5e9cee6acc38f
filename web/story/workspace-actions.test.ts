import { describe, expect, it } from "vitest";
import type { ChatMessage, StorylineState } from "../records";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { storylineProgressText } from "./progress-texts";
import { storylineFlowText, type StorylineFlowState } from "./storyline-flow";
import { languageNotice } from "./storyline-notices";
import { emptyStoryline } from "./storyline-state";
import { incompleteRebuildText } from "./update-texts";
import {
  acceptedProposal,
  clearedStoryline,
  restoredStoryline,
  savedStoryline,
  storylineBeforeUpdate,
  type WorkspaceStory,
} from "./workspace-actions";
import { verificationErrorLine } from "./workspace-texts";
import { workspaceStatus } from "./workspace-status";
import { STORYLINE_STRINGS } from "./storyline-strings";

const MESSAGES: ChatMessage[] = Array.from({ length: 20 }, (_, index) => ({
  role: index % 2 === 0 ? "user" : "ai",
  content: `Mara fragt den Wirt zum ${index + 1}. Mal nach der Truhe.`,
  charId: index % 2 === 0 ? null : "char_wirt",
}));
const TEXT = "Mara kommt in die Taverne und fragt den Wirt nach der alten Truhe im Keller.";
const SEGMENT = {
  id: "S1-9",
  startMessageIndex: 0,
  endMessageIndex: 9,
  sourceFingerprint: rangeFingerprint(MESSAGES, 0, 9),
  summary: TEXT,
  events: [],
  currentState: "",
};

function story(change: Partial<StorylineState> = {}, messages = MESSAGES): WorkspaceStory {
  return {
    storyline: {
      ...emptyStoryline("de"),
      text: TEXT,
      coveredMessageCount: 9,
      sourceFingerprint: fingerprintMessages(MESSAGES, 9),
      verificationStatus: "verified",
      segments: [SEGMENT],
      ...change,
    },
    messages,
    language: "de",
    reserve: 1_000,
  };
}

describe("saving the workspace's text", () => {
  it("keeps status, segments and errors of an unchanged text", () => {
    const errors = [{ sectionStart: 1, sectionEnd: 9, code: "timeout" as const, detail: "" }];
    const before = story({ verificationErrors: errors }).storyline;
    expect(savedStoryline(story({ verificationErrors: errors }), `  ${TEXT}\n`)).toEqual(before);
  });

  it("takes an edited text as reviewed by hand, keeping its coverage", () => {
    const edited = `${TEXT} Der Wirt schweigt.`;
    const saved = savedStoryline(story(), edited);
    expect(saved).toMatchObject({
      text: edited,
      verificationStatus: "warning",
      segments: [],
      coveredMessageCount: 9,
      history: [{ text: TEXT }],
    });
    expect(
      workspaceStatus({
        chat: { storyline: saved },
        settings: { enabled: true },
        updating: false,
        usable: true,
        strings: STORYLINE_STRINGS.de,
        language: "de",
      }),
    ).toEqual({
      kind: "neutral",
      text: "ℹ️ Manuell geprüft oder bearbeitet und im KI-Kontext aktiv.",
    });
  });

  it.each([
    [
      "over the token reserve",
      "Wort ".repeat(2_000).trim(),
      /^Die manuelle Zusammenfassung benötigt geschätzt 2\.\d{3} Tokens; für die bisherige Handlung sind bei diesem Kontextfenster 1\.000 Tokens reserviert\./,
    ],
  ])("keeps a text %s but flags it", (_name, text, message) => {
    const saved = savedStoryline(story(), text);
    expect(saved.text).toBe(text);
    expect(saved.lastError).toMatch(message);
    const update = storylineBeforeUpdate(story(), text, "force");
    expect(update.run).toBe(false);
    expect(storylineBeforeUpdate(story(), text, "rebuild").run).toBe(true);
  });

  it("moves a foreign text out of the story and still lets the update run", () => {
    const english =
      "Mara walks into the tavern and asks the innkeeper about the old chest in the cellar.";
    const update = storylineBeforeUpdate(story(), english, "force");
    expect(update.run).toBe(true);
    expect(update.storyline.text).not.toBe(english);
    expect(update.storyline.history.map((entry) => entry.text)).toContain(english);
  });
});

describe("proposals, clearing and restoring", () => {
  const proposal = {
    pendingText: "Mara öffnet die Truhe im Keller und findet einen Brief ihrer Mutter.",
    pendingLanguage: "de" as const,
    pendingReason: "manual-review" as const,
    pendingCoveredMessageCount: 20,
    pendingSourceFingerprint: fingerprintMessages(MESSAGES, 20),
  };

  it("accepts a rebuild proposal that still covers the whole chat", () => {
    const accepted = acceptedProposal(story(proposal), "2026-12-18T00:00:00.000Z");
    expect(accepted).toMatchObject({
      text: proposal.pendingText,
      coveredMessageCount: 20,
      pendingText: "",
      verificationStatus: "warning",
      history: [{ text: TEXT }],
    });
  });

  it.each([
    [
      "a rebuild the chat has outgrown by one message",
      story(proposal, [...MESSAGES, { role: "user", content: "Noch eins.", charId: null }]),
      incompleteRebuildText(20, 21, "de"),
    ],
    [
      "an English proposal under a German interface",
      story({
        ...proposal,
        pendingReason: "warning",
        pendingLanguage: "en",
        pendingText: "Mara opens the chest in the cellar and finds a letter from her mother.",
      }),
      languageNotice("de"),
    ],
  ])("refuses %s and changes nothing else", (_name, given, error) => {
    expect(acceptedProposal(given, "2026-12-18T00:00:00.000Z")).toEqual({
      ...given.storyline,
      lastError: error,
    });
  });

  it("clears into the history and restores from it", () => {
    const cleared = clearedStoryline(story());
    expect(cleared).toMatchObject({ text: "", coveredMessageCount: 0, history: [{ text: TEXT }] });
    expect(restoredStoryline({ ...story(), storyline: cleared })).toMatchObject({
      text: TEXT,
      coveredMessageCount: 9,
      history: [],
      lastError: "",
    });
  });

  it("finds nothing to restore when no earlier version still fits the messages", () => {
    const cleared = clearedStoryline(story());
    const edited = MESSAGES.map((message, index) =>
      index === 3 ? { ...message, content: "Etwas anderes." } : message,
    );
    expect(restoredStoryline({ ...story({}, edited), storyline: cleared })).toBeNull();
  });
});

describe("progress, flow row and failed checks", () => {
  it.each([
    ["segment-summary", 3, 0, "de", "Abschnitt 3 wird zusammengefasst …"],
    ["segment-verification", 2, 5, "en", "Checking section 2/5 for contradictions …"],
    ["unknown", 1, 2, "fr", "Préparation de l’histoire jusqu’ici …"],
  ])("%s %i of %i in %s", (phase, step, total, language, text) => {
    expect(storylineProgressText(phase, step, total, language)).toBe(text);
  });

  const base: StorylineFlowState = {
    openChatId: "chat_a",
    updatingChatId: "",
    heldReplyChatId: "",
    isGenerating: false,
    progressText: "Abschnitt 1/1 wird zusammengefasst …",
    outcome: null,
    language: "de",
  };
  it.each<[string, Partial<StorylineFlowState>, string]>([
    [
      "a held reply being generated",
      { isGenerating: true, heldReplyChatId: "chat_a" },
      "Schritt 1/2 · Die KI-Antwort wird erzeugt und bis zur anschließenden Handlungsaktualisierung zurückgehalten.",
    ],
    [
      "its update running",
      { updatingChatId: "chat_a" },
      "Schritt 2/2 · Abschnitt 1/1 wird zusammengefasst … Die fertige KI-Antwort wird bis zum Abschluss zurückgehalten.",
    ],
    ["another chat's update", { updatingChatId: "chat_b" }, ""],
    ["another chat's outcome", { outcome: { chatId: "chat_b", text: "✓ fertig" } }, ""],
  ])("shows %s", (_name, change, text) => {
    expect(storylineFlowText({ ...base, ...change })).toBe(text);
  });

  it.each([
    [
      { sectionStart: 0, sectionEnd: 0, code: "timeout" as const, detail: "" },
      "de",
      "Nachrichten ?: die Prüfung überschritt das Zeitlimit.",
    ],
    [
      { sectionStart: 10, sectionEnd: 17, code: "http-error" as const, detail: "HTTP 503" },
      "fr",
      "Messages 10–17: KoboldCpp returned an HTTP error (HTTP 503).",
    ],
  ])("writes the line of a failed check", (error, language, line) => {
    expect(verificationErrorLine(error, language)).toBe(line);
  });
});
