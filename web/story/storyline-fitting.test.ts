import { describe, expect, it } from "vitest";
import type { ChatMessage } from "../records";
import { fingerprintMessages } from "./fingerprint";
import { fitChatStoryline } from "./storyline-fitting";

const GERMAN = "Mara betritt die Taverne und bestellt einen Krug Met. Der Wirt erkennt sie nicht.";
const OLDER_GERMAN = "Mara sitzt in der Taverne und wartet auf den Wirt, der ihr den Weg zeigt.";
const ENGLISH =
  "Mara enters the tavern and orders a jug of mead. The landlord does not recognise her.";

const chatMessages: ChatMessage[] = Array.from({ length: 6 }, (_, index) => ({
  role: index % 2 ? "ai" : "user",
  content: `Nachricht ${index}`,
  charId: index % 2 ? "c" : null,
}));

const covered = (text: string, count: number, language = "de") => ({
  text,
  language,
  coveredMessageCount: count,
  sourceFingerprint: fingerprintMessages(chatMessages, count),
});

const stale = (text: string) => ({ ...covered(text, 4), sourceFingerprint: "4:00000000" });

const storedRecords: [string, unknown][] = [
  ["none", undefined],
  ["a text that fits", { privacyVersion: 1, ...covered(GERMAN, 4) }],
  [
    "a changed chat with a version that fits",
    { privacyVersion: 1, ...stale(GERMAN), history: [covered(OLDER_GERMAN, 2)] },
  ],
  ["a changed chat without one", { privacyVersion: 1, ...stale(GERMAN) }],
  [
    "a foreign text with a version in the language",
    { privacyVersion: 1, ...covered(ENGLISH, 4, "en"), history: [covered(OLDER_GERMAN, 2)] },
  ],
  [
    "a foreign proposal",
    { privacyVersion: 1, ...covered(GERMAN, 4), pendingText: ENGLISH, pendingLanguage: "en" },
  ],
  [
    "a count past the messages",
    { privacyVersion: 1, ...covered(GERMAN, 4), coveredMessageCount: 9 },
  ],
  [
    "a foreign text without a version in the language",
    { privacyVersion: 1, ...covered(ENGLISH, 4, "en") },
  ],
  [
    "a rebuild awaited in another language",
    {
      privacyVersion: 1,
      text: "",
      language: "en",
      needsRebuild: true,
      history: [covered(ENGLISH, 2, "en")],
    },
  ],
  ["a record from before private thoughts were kept out", covered(GERMAN, 4)],
];

describe("fitting a chat's story to its messages and language", () => {
  // The rules across records take the chats a load has just built as they are; that is only
  // right while fitting what was fitted changes nothing.
  it.each(storedRecords)("leaves %s as it was fitted when fitted again", (_, stored) => {
    const fitted = fitChatStoryline(stored, chatMessages, "de");
    expect(fitChatStoryline(structuredClone(fitted), chatMessages, "de")).toEqual(fitted);
  });
});
