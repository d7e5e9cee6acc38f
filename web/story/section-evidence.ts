import type { ChatMessage } from "../records";
import { sectionMessageText, type SectionVoices } from "./story-sections";
import { normaliseForComparison } from "./sentence-measures";

// Which messages of a section prove an event: the numbers the model cited, read generously,
// or, when it cited none, the one message that shares enough of the event's words.

const MAX_EVIDENCE = 8;
const STOP_WORDS = new Set([
  "aber",
  "auch",
  "dass",
  "eine",
  "einem",
  "einen",
  "einer",
  "eines",
  "haben",
  "oder",
  "sich",
  "sind",
  "über",
  "wird",
  "with",
  "that",
  "this",
  "they",
  "from",
  "have",
  "into",
  "their",
  "und",
  "the",
  "and",
  "pour",
  "avec",
  "para",
  "con",
  "per",
  "che",
  "voor",
  "met",
]);

function candidateNumbers(value: unknown): number[] {
  if (typeof value === "number") return Number.isFinite(value) ? [Math.round(value)] : [];
  if (typeof value === "string") return (value.match(/\d+/g) ?? []).map(Number);
  return [];
}

/**
 * The cited numbers within messages start+1 … end. A number that lies outside but fits the
 * section's length is read as counted from the section's start.
 */
export function evidenceNumbersInSection(value: unknown, start: number, end: number): number[] {
  const values: unknown[] =
    value === undefined || value === null ? [] : Array.isArray(value) ? value : [value];
  const numbers: number[] = [];
  for (const number of values.flatMap(candidateNumbers)) {
    const mapped =
      number >= start + 1 && number <= end
        ? number
        : number >= 1 && number <= end - start
          ? start + number
          : null;
    if (mapped !== null && !numbers.includes(mapped)) numbers.push(mapped);
  }
  return numbers.slice(0, MAX_EVIDENCE);
}

export function keyTerms(text: string, language: string): Set<string> {
  const words = normaliseForComparison(text, language).split(/\s+/);
  return new Set(words.filter((word) => Array.from(word).length >= 3 && !STOP_WORDS.has(word)));
}

/** The number of the message that best shares the event's key terms, or none. */
export function inferEvidence(
  eventText: string,
  messages: readonly ChatMessage[],
  start: number,
  end: number,
  voices: SectionVoices,
  language: string,
): number[] {
  const eventTerms = keyTerms(eventText, language);
  if (eventTerms.size < 2) return [];
  let best: { shared: number; score: number; number: number } | null = null;
  for (let index = start; index < end; index++) {
    const message = messages[index];
    if (!message || message.role === "system") continue;
    const terms = keyTerms(sectionMessageText(message, voices), language);
    const shared = [...eventTerms].filter((term) => terms.has(term)).length;
    const score = shared / Math.max(1, Math.sqrt(eventTerms.size * terms.size));
    if (!best || shared > best.shared || (shared === best.shared && score > best.score)) {
      best = { shared, score, number: index + 1 };
    }
  }
  return best && best.shared >= 2 && best.score >= 0.08 ? [best.number] : [];
}
