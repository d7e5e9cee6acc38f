import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { ChatMessage, ChatRecord } from "../records";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import {
  markStorylineLanguage,
  migrateStorylineFingerprints,
  recoverStorylineFromHistory,
} from "./storyline-history";
import { loadChatStoryline, resetStorylinesForInputMode } from "./storyline-fitting";
import { normalizeStorylineSettings } from "./storyline-settings";
import { emptyStoryline, normalizeStoryline } from "./storyline-state";

const GREETING: ChatMessage[] = [
  { role: "user", content: "Hallo", charId: null },
  { role: "ai", content: "Hi", charId: "char_1" },
];
const GERMAN = "Mara betritt die Taverne und bestellt einen Krug Met. Der Wirt erkennt sie nicht.";
const ENGLISH =
  "Mara enters the tavern and orders a jug of mead. The landlord does not recognise her.";

function messages(count: number): ChatMessage[] {
  return Array.from({ length: count }, (_, index) => ({
    role: index % 2 ? "ai" : "user",
    content: `Nachricht ${index}`,
    charId: index % 2 ? "c" : null,
  }));
}

describe("fingerprintMessages", () => {
  it.each([
    [[], 0, "0:811c9dc5"],
    [GREETING, 2, "2:d10cce9d"],
    [GREETING, 99, "2:d10cce9d"],
    [GREETING, -3, "0:811c9dc5"],
  ])("%# gives %s", (list, count, fingerprint) => {
    expect(fingerprintMessages(list, count)).toBe(fingerprint);
  });

  it("hashes every list as FNV-1a over its roles, speakers and texts joined by separators", () => {
    // Stored stories carry these fingerprints: the hash of the joined text, written out the
    // slow way, is the format they were made in.
    const reference = (list: readonly ChatMessage[], count: number) => {
      const joined = list
        .slice(0, count)
        .map((message) => `${message.role}\u001f${message.charId ?? ""}\u001f${message.content}`)
        .join("\u001e");
      let hash = 0x811c9dc5;
      for (let index = 0; index < joined.length; index++) {
        hash = Math.imul(hash ^ joined.charCodeAt(index), 16777619);
      }
      return `${count}:${(hash >>> 0).toString(16).padStart(8, "0")}`;
    };
    const message: fc.Arbitrary<ChatMessage> = fc.record({
      role: fc.constantFrom<ChatMessage["role"]>("user", "ai", "system"),
      charId: fc.constantFrom(null, "", "char_1", "chär_ü"),
      content: fc.string({ unit: "binary", maxLength: 12 }),
    });
    fc.assert(
      fc.property(fc.array(message, { maxLength: 8 }), fc.nat(9), (list, count) => {
        const n = Math.min(count, list.length);
        expect(fingerprintMessages(list, count, false)).toBe(reference(list, n));
        // Replies lose markers and ragged line ends first; these have none.
        const plain = list.every(
          (entry) =>
            entry.role !== "ai" || !(/zanto_/i.test(entry.content) || entry.content.includes("\n")),
        );
        if (plain) expect(fingerprintMessages(list, count)).toBe(reference(list, n));
      }),
      { numRuns: 500 },
    );
  });

  it("ignores markers in replies unless asked for the raw form", () => {
    const marked = [GREETING[0]!, { ...GREETING[1]!, content: "Hi<ZANTO_TURN>" }];
    expect(fingerprintMessages(marked, 2)).toBe("2:d10cce9d");
    expect(fingerprintMessages(marked, 2, false)).not.toBe("2:d10cce9d");
  });

  it("fingerprints a clamped range", () => {
    expect(rangeFingerprint(GREETING, 0, 9)).toBe("2:d10cce9d");
    expect(rangeFingerprint(GREETING, 1, 0)).toBe("0:811c9dc5");
    expect(rangeFingerprint(GREETING, 0, 1.5)).toBe(fingerprintMessages(GREETING, 1));
  });

  it("follows a chat that grows, is edited in the middle, shrinks and is changed in place", () => {
    // Without markers the raw form hashes the same texts afresh every time.
    const chat = messages(8);
    const changes = [
      () => chat.push(...messages(10).slice(8)),
      () => (chat[3] = { ...chat[3]!, content: "geändert" }),
      () => chat.splice(5),
      () => (chat[1]!.charId = "d"),
    ];
    fingerprintMessages(chat, chat.length);
    for (const change of changes) {
      change();
      for (const count of [chat.length, 2]) {
        expect(fingerprintMessages(chat, count)).toBe(fingerprintMessages(chat, count, false));
        expect(rangeFingerprint(chat, 1, count)).toBe(
          fingerprintMessages(chat.slice(1, count), count, false),
        );
      }
    }
  });

  it("keeps each chat's hashes apart when chats are hashed in turn and changed between", () => {
    const first = messages(12);
    const second = messages(12).map((message) => ({ ...message, content: `${message.content}!` }));
    const grown = () => [...first, ...messages(14).slice(12)];
    const changes: [string, () => ChatMessage[]][] = [
      ["the first again", () => first],
      ["the second again", () => second],
      ["the first changed in place", () => ((first[4] = { ...first[4]!, content: "neu" }), first)],
      ["the second's speaker changed in place", () => ((second[7]!.charId = "x"), second)],
      ["a longer copy of the first", grown],
      ["the first cut short in place", () => (first.splice(6), first)],
    ];
    for (const [, change] of changes) {
      const chat = change();
      for (const list of [chat, first, second]) {
        for (const count of [list.length, 3]) {
          expect(fingerprintMessages(list, count)).toBe(fingerprintMessages(list, count, false));
          expect(rangeFingerprint(list, 2, count)).toBe(
            fingerprintMessages(list.slice(2, count), count, false),
          );
        }
      }
    }
  });
});

describe("normalizeStoryline", () => {
  it.each([
    ["not an object", "x", emptyStoryline("de")],
    ["outdated with nothing in it", { segments: [], history: [] }, emptyStoryline("de")],
  ])("%s reads as an empty record", (_, stored, expected) => {
    expect(normalizeStoryline(stored, "de")).toEqual(expected);
  });

  it("drops an outdated record that holds text and marks it for a rebuild", () => {
    expect(
      normalizeStoryline({ text: GERMAN, updatedAt: "t", coveredMessageCount: 4 }, "en"),
    ).toEqual({
      ...emptyStoryline("de"),
      updatedAt: "t",
      needsRebuild: true,
      lastError:
        "The previous storyline was discarded for the new thought-privacy boundary and must be rebuilt safely.",
    });
  });

  it("cuts and clamps its fields", () => {
    const state = normalizeStoryline(
      {
        privacyVersion: 1,
        text: "x".repeat(20_001),
        coveredMessageCount: 2_000_000.4,
        sourceFingerprint: "f".repeat(70),
        pendingText: ENGLISH,
        pendingReason: "odd",
        verificationStatus: "great",
        warnings: [
          { claim: "a", reason: "direct_contradiction" },
          { claim: " b ", confidence: 7 },
          { claim: "c" },
          { claim: "d" },
          { claim: "e" },
        ],
        verificationErrors: [{ sectionStart: 5, sectionEnd: 2, code: "weird", detail: " d " }],
        history: [
          { text: "Eins", sourceFingerprint: "f" },
          { text: "Eins", sourceFingerprint: "f" },
          { text: "   " },
          ...["Zwei", "Drei", "Vier", "Fünf", "Sechs"].map((text) => ({ text })),
        ],
      },
      "de",
    );
    expect(state).toMatchObject({
      coveredMessageCount: 1_000_000,
      pendingLanguage: "en",
      pendingReason: "warning",
      verificationStatus: "never",
      verificationErrors: [{ sectionStart: 5, sectionEnd: 5, code: "unknown", detail: "d" }],
    });
    expect(state.text).toHaveLength(20_000);
    expect(state.sourceFingerprint).toHaveLength(64);
    expect(state.warnings.map((warning) => [warning.claim, warning.confidence])).toEqual([
      ["b", 1],
      ["c", 0],
      ["d", 0],
    ]);
    expect(state.history.map((entry) => entry.text)).toEqual([
      "Eins",
      "Zwei",
      "Drei",
      "Vier",
      "Fünf",
    ]);
  });

  it("keeps segments in order without overlaps, with grounded events", () => {
    const segment = (start: number, end: number, extra = {}) => ({
      startMessageIndex: start,
      endMessageIndex: end,
      summary: `Abschnitt ${start}.`,
      sourceFingerprint: "3:abcdef0123",
      ...extra,
    });
    const state = normalizeStoryline(
      {
        privacyVersion: 1,
        segments: [
          segment(9, 20, {
            events: [
              { text: " " },
              {
                text: "Kampf",
                kind: "battle",
                evidenceMessageNumbers: [9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21],
              },
            ],
          }),
          segment(0, 10),
          segment(5, 8),
          segment(30, 30),
          segment(40, 41, { summary: "  " }),
        ],
      },
      "de",
    );
    expect(state.segments.map((kept) => [kept.startMessageIndex, kept.endMessageIndex])).toEqual([
      [0, 10],
      [9, 20],
    ]);
    expect(state.segments[1]).toMatchObject({
      id: "segment-10-20-3:abcdef",
      events: [
        {
          id: "segment-10-20-3:abcdef-E2",
          kind: "plot",
          text: "Kampf",
          evidenceMessageNumbers: [10, 11, 12, 13, 14, 15, 16, 17],
        },
      ],
    });
  });
});

describe("normalizeStorylineSettings", () => {
  it.each([
    [
      {},
      {
        enabled: true,
        updateEveryMessages: 20,
        detailLevel: "balanced",
        verificationEnabled: true,
      },
    ],
    [
      {
        enabled: false,
        updateEveryMessages: "12",
        detailLevel: "detailed",
        verificationEnabled: 0,
      },
      {
        enabled: false,
        updateEveryMessages: 12,
        detailLevel: "detailed",
        verificationEnabled: true,
      },
    ],
    [
      { updateEveryMessages: 25, detailLevel: "huge" },
      { updateEveryMessages: 20, detailLevel: "balanced" },
    ],
  ])("%j", (stored, expected) => {
    expect(normalizeStorylineSettings(stored)).toMatchObject(expected);
  });
});

describe("keeping the story tied to its messages", () => {
  const chatMessages = messages(6);
  const covered = (text: string, count: number, language = "de") => ({
    text,
    language,
    coveredMessageCount: count,
    sourceFingerprint: fingerprintMessages(chatMessages, count),
  });

  it("clamps counts and drops segments past the messages on load", () => {
    const state = loadChatStoryline(
      {
        privacyVersion: 1,
        ...covered(GERMAN, 4),
        coveredMessageCount: 9,
        segments: [{ startMessageIndex: 0, endMessageIndex: 7, summary: "Zu lang." }],
      },
      chatMessages,
      "de",
    );
    expect(state.coveredMessageCount).toBe(6);
    expect(state.segments).toEqual([]);
  });

  it("rewrites fingerprints taken before markers were stripped", () => {
    const marked = [GREETING[0]!, { ...GREETING[1]!, content: "Hi<ZANTO_TURN>" }];
    const raw = fingerprintMessages(marked, 2, false);
    const state = migrateStorylineFingerprints(marked, {
      ...normalizeStoryline(
        { privacyVersion: 1, text: GERMAN, coveredMessageCount: 2, sourceFingerprint: raw },
        "de",
      ),
    });
    expect(state.sourceFingerprint).toBe("2:d10cce9d");
  });

  it("keeps a text whose covered messages are unchanged", () => {
    const state = normalizeStoryline({ privacyVersion: 1, ...covered(GERMAN, 4) }, "de");
    const edited = [...chatMessages.slice(0, 5), { ...chatMessages[5]!, content: "neu" }];
    expect(recoverStorylineFromHistory(state, edited, "de")).toBe(state);
  });

  it("restores the newest history version that still fits, dropping it and newer ones", () => {
    const state = normalizeStoryline(
      {
        privacyVersion: 1,
        ...covered(GERMAN, 4),
        history: [
          {
            ...covered(
              "Neuer, passt nicht mehr. Er enthält ganz viele deutsche Wörter und mehr.",
              4,
            ),
            sourceFingerprint: "4:00000000",
          },
          covered("Älter und passend: Mara ist in der Taverne und trinkt einen Met.", 2),
          covered("Ganz alt.", 0),
        ],
      },
      "de",
    );
    const edited = [...chatMessages.slice(0, 3), { ...chatMessages[3]!, content: "geändert" }];
    const recovered = recoverStorylineFromHistory(state, edited, "de");
    expect(recovered).toMatchObject({
      text: "Älter und passend: Mara ist in der Taverne und trinkt einen Met.",
      coveredMessageCount: 2,
      recoveredFromHistory: true,
      needsRebuild: false,
    });
    expect(recovered.history.map((entry) => entry.text)).toEqual(["Ganz alt."]);
  });

  it("marks the text for a rebuild when no version fits", () => {
    const state = normalizeStoryline({ privacyVersion: 1, ...covered(GERMAN, 4) }, "de");
    const recovered = recoverStorylineFromHistory(state, messages(2), "de");
    expect(recovered).toMatchObject({
      text: GERMAN,
      coveredMessageCount: 0,
      sourceFingerprint: "",
      needsRebuild: true,
    });
  });

  it("moves a story into the history on a language switch and brings it back on the way back", () => {
    const german = normalizeStoryline(
      { privacyVersion: 1, ...covered(GERMAN, 4), history: [covered(ENGLISH, 4, "en")] },
      "de",
    );
    const english = markStorylineLanguage(german, chatMessages, "en");
    expect(english).toMatchObject({ text: ENGLISH, language: "en", recoveredFromHistory: true });
    expect(english.history.map((entry) => entry.text)).toEqual([GERMAN]);
    expect(markStorylineLanguage(english, chatMessages, "de")).toMatchObject({
      text: GERMAN,
      language: "de",
    });
  });

  it("leaves a notice when no version in the new language fits", () => {
    const german = normalizeStoryline({ privacyVersion: 1, ...covered(GERMAN, 4) }, "de");
    const english = markStorylineLanguage(german, chatMessages, "en");
    expect(english).toMatchObject({ text: "", language: "en", needsRebuild: true });
    expect(english.lastError).toContain("selected language English");
  });

  it("starts every story over when the input mode changes", () => {
    const chat = (id: string, list: ChatMessage[]) =>
      ({
        id,
        messages: list,
        storyline: normalizeStoryline({ privacyVersion: 1, text: GERMAN }, "de"),
      }) as ChatRecord;
    const [talk, notices] = resetStorylinesForInputMode(
      [chat("a", chatMessages), chat("b", [{ role: "system", content: "x", charId: null }])],
      "de",
    );
    expect(talk?.storyline).toEqual({
      ...emptyStoryline("de"),
      needsRebuild: true,
      lastError:
        "Die Eingabemethode wurde geändert. Die bisherige Handlung muss aus den unveränderten Chatnachrichten passend neu aufgebaut werden.",
    });
    expect(notices?.storyline).toEqual(emptyStoryline("de"));
  });
});
