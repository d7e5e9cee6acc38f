import { isObject } from "../shell/record-helpers";
import type { ChatMessage, StorylineSegment } from "../records";
import { rangeFingerprint } from "./fingerprint";
import { parseModelJson } from "./model-output";
import { evidenceNumbersInSection, inferEvidence } from "./section-evidence";
import { dedupeSentences } from "./sentence-measures";
import type { SectionVoices } from "./story-sections";
import { normalizeSegments } from "./storyline-records";
import { extractSummaryFallback } from "./summary-fallback";

// Reading a section summary answer into one segment of the story's episodic memory. Models
// name the fields in many ways; the first present of each family of names counts.

const SUMMARY_KEYS = [
  "summary",
  "sectionSummary",
  "section_summary",
  "storyline",
  "zusammenfassung",
  "text",
];
const EVENT_KEYS = ["events", "keyEvents", "key_events", "ereignisse"];
const EVIDENCE_KEYS = [
  "evidenceMessageNumbers",
  "evidence",
  "messageNumbers",
  "messageNumber",
  "sourceMessages",
];
const STATE_KEYS = ["currentState", "current_state", "aktuellerStand", "aktueller_stand"];

function firstPresent(
  record: Record<string, unknown> | undefined,
  keys: readonly string[],
): unknown {
  if (!record) return undefined;
  const key = keys.find((name) => record[name] !== undefined && record[name] !== null);
  return key === undefined ? undefined : record[key];
}

function asText(value: unknown): string {
  if (value === undefined || value === null) return "";
  return (typeof value === "string" ? value : JSON.stringify(value)).trim();
}

export function segmentId(messages: readonly ChatMessage[], start: number, end: number): string {
  return `S${start + 1}-${end}-${rangeFingerprint(messages, start, end).slice(0, 8)}`;
}

export interface SectionSource {
  messages: readonly ChatMessage[];
  voices: SectionVoices;
  language: string;
}

export function parseSectionMemory(
  output: string,
  { messages, voices, language }: SectionSource,
  start: number,
  end: number,
): StorylineSegment | null {
  const parsed = parseModelJson(output);
  const summaryValue = firstPresent(parsed, SUMMARY_KEYS);
  const summary =
    summaryValue === undefined
      ? extractSummaryFallback(output, language).trim()
      : asText(summaryValue);
  if (summary === "") return null;
  const id = segmentId(messages, start, end);
  const rawEvents = firstPresent(parsed, EVENT_KEYS);
  const events = (Array.isArray(rawEvents) ? rawEvents : []).flatMap((event: unknown, index) => {
    if (!isObject(event) || typeof event.text !== "string" || event.text.trim() === "") return [];
    const text = event.text.trim();
    const cited = evidenceNumbersInSection(firstPresent(event, EVIDENCE_KEYS), start, end);
    const evidence =
      cited.length > 0 ? cited : inferEvidence(text, messages, start, end, voices, language);
    if (evidence.length === 0) return [];
    return [
      { id: `${id}-E${index + 1}`, kind: event.kind, text, evidenceMessageNumbers: evidence },
    ];
  });
  const record = {
    id,
    startMessageIndex: start,
    endMessageIndex: end,
    sourceFingerprint: rangeFingerprint(messages, start, end),
    summary,
    currentState: asText(firstPresent(parsed, STATE_KEYS)),
    events,
  };
  return normalizeSegments([record], language)[0] ?? null;
}

function segmentParts(segment: StorylineSegment): string[] {
  return [segment.summary, ...segment.events.map((event) => event.text), segment.currentState]
    .map((part) => part.trim())
    .filter((part) => part !== "");
}

/** The summary, the events and the end state, one a line: what checks read. */
export function segmentText(segment: StorylineSegment): string {
  return segmentParts(segment).join("\n");
}

/** The same parts as paragraphs without repeated sentences: what the story is joined from. */
export function segmentStoryText(segment: StorylineSegment, language: string): string {
  return dedupeSentences(segmentParts(segment).join("\n\n"), language);
}
