import { storylineSummarySampling } from "../ai";
import { outputLanguageLine, type StorylineSegment } from "../records";
import { parseSectionMemory, type SectionSource } from "./section-memory";
import { summaryMaxTokens, type ContextLimits } from "./storyline-budgets";
import type { ChatRecord } from "../records";
import { requestStoryCompletion, type StoryAi } from "./story-requests";

// The request that turns one chat section into a grounded episodic memory.

export interface SectionMemoryResult {
  segment: StorylineSegment | null;
  finishReason: string;
  truncated: boolean;
  /** "" when a segment was read. */
  reason: string;
}

export const INVALID_JSON_STRUCTURE = "invalid JSON structure";

export interface SectionRequestContext extends SectionSource {
  ai: StoryAi;
  chat: Pick<ChatRecord, "aiParams">;
  limits: ContextLimits;
}

export interface SectionRetry {
  defect: string;
  rejectedDraft: string;
}

/** The reply budget of a section summary; the retry may write a third more. */
export function sectionReplyTokens(
  chat: Pick<ChatRecord, "aiParams">,
  limits: ContextLimits,
  retry: boolean,
): number {
  const first = Math.min(summaryMaxTokens("detailed", chat, limits), 1_050);
  if (!retry) return first;
  return Math.min(summaryMaxTokens("detailed", chat, limits), Math.ceil(first * 1.35));
}

export function sectionSystemPrompt(language: string, retry: SectionRetry | null): string {
  const lines = [
    "You extract grounded episodic memory from one chronological roleplay section.",
    outputLanguageLine(language),
    "Summarize only this section. Do not continue the story and do not use outside knowledge.",
    "Preserve material actions, discoveries, relationship changes, decisions, promises, boundaries, conflicts, plans and unresolved matters.",
    "Ignore decorative prose unless it changes the scene, relationship or future action.",
    "Never invent age, occupation, clothing, home, motive, date, place, relationship or outcome.",
    "The summary should normally contain 60 to 110 words, scaled down only when the source is genuinely small.",
    "Return 2 to 8 distinct material events when the source supports them. Each event must cite one or more source message numbers shown as M<number>.",
    "If you cannot cite an M<number> visibly present in the section, omit that event. Never return an event without evidence.",
    "currentState must describe the scene and relationship state at the end of this section in one or two factual sentences.",
    "Return JSON only with this schema:",
    '{"summary":"chronological section summary","events":[{"kind":"plot|relationship|decision|boundary|open_thread|resolution","text":"one grounded event","evidenceMessageNumbers":[1]}],"currentState":"state at section end"}',
  ];
  if (retry) {
    lines.push(
      `RETRY: The previous extraction failed (${retry.defect}). Rewrite it completely and correct that defect.`,
    );
  }
  return lines.join("\n");
}

export function sectionUserPrompt(source: string, retry: SectionRetry | null): string {
  const lines = ["<CHAT_SECTION>", source, "</CHAT_SECTION>"];
  const draft = retry?.rejectedDraft.trim() ?? "";
  if (draft !== "") lines.push("<REJECTED_DRAFT>", draft, "</REJECTED_DRAFT>");
  return lines.join("\n");
}

/** One request; `retry` names the defect of the first attempt and its rejected summary. */
export async function requestSectionMemory(
  context: SectionRequestContext,
  start: number,
  end: number,
  source: string,
  retry: SectionRetry | null = null,
): Promise<SectionMemoryResult> {
  const sampling = storylineSummarySampling(
    retry !== null,
    sectionReplyTokens(context.chat, context.limits, retry !== null),
  );
  const reply = await requestStoryCompletion(
    context.ai,
    sectionSystemPrompt(context.language, retry),
    sectionUserPrompt(source, retry),
    sampling,
  );
  const segment = parseSectionMemory(reply.output, context, start, end);
  return {
    segment,
    finishReason: reply.finishReason,
    truncated: reply.truncated,
    reason: segment ? "" : INVALID_JSON_STRUCTURE,
  };
}
