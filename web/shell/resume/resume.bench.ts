import { bench, describe } from "vitest";
import type { ResumeFieldCell } from "./resume-adapter";
import { createUiResume } from "./ui-resume";

// Every save builds and encodes the record: here with every text at its cap, about 1.4 million
// characters in all.

const CAPS: Record<string, number> = {
  userInput: 100_000,
  editingText: 100_000,
  theaterEditingText: 30_000,
  loreDraftText: 40_000,
  sceneDraftText: 40_000,
  rewrittenText: 100_000,
  loreRewrittenText: 500_000,
  storylineDraft: 120_000,
  promptTranslationInput: 4_000,
  proofreaderSource: 30_000,
  proofreaderResult: 30_000,
  messageRewriteSource: 30_000,
  messageRewriteResult: 30_000,
  playerMessageInsertText: 100_000,
  quoteValidationDraft: 100_000,
};

const cells = Object.fromEntries(
  Object.entries(CAPS).map(([field, length]): [string, ResumeFieldCell<string>] => {
    const text = "ä".repeat(length);
    return [field, { get: () => text, set: () => undefined }];
  }),
);

const resume = createUiResume({
  adapters: [{ cells }],
  language: () => "de",
  normalizeFreeChatSettings: () => ({ style: "balanced" }),
  afterRender: () => Promise.resolve(),
  nextFrame: () => Promise.resolve(),
});

describe("the resume record of a save", () => {
  bench("build and encode with every text at its cap", () => {
    JSON.stringify(resume.buildUiResumeState());
  });
});
