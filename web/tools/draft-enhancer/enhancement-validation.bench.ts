import { bench, describe } from "vitest";
import { copiesChatReference, validateEnhancement } from "./enhancement-validation";

// The enhancer checks every answer and the preview again on apply: a long draft with six long
// passages of chat must stay well under 20 ms.

const words = (seed: number, count: number) =>
  Array.from({ length: count }, (_, index) => `wort${(index * 7 + seed) % 997}`).join(" ");

const speech = Array.from({ length: 6 }, (_, index) => `"Satz ${index}, ganz ruhig gesagt."`);
const draft = `${words(1, 700)} ${speech.join(" ")}`.slice(0, 6_000);
const result = `${words(3, 2_400)} ${speech.join(" ")} ${words(5, 400)}`.slice(0, 24_000);
const passages = Array.from({ length: 6 }, (_, index) => words(index * 13, 160).slice(0, 1_200));

describe("draft enhancement", () => {
  bench(
    "validate a 24,000-character result of a 6,000-character draft against six passages",
    () => {
      validateEnhancement(draft, result, "atmospheric", (s, r) =>
        copiesChatReference(s, r, passages, "de-DE"),
      );
    },
  );
});
