import { estimateTokens, storylineSynthesisSampling } from "../ai";
import {
  countWords,
  isInLanguage,
  outputLanguageLine,
  type ChatRecord,
  type DetailLevel,
} from "../records";
import type { CheckResult } from "./section-checks";
import { renderMemoryUnits, type MemoryUnit } from "./memory-units";
import { parseModelJson } from "./model-output";
import { dedupeSentences, repetitionRatio } from "./sentence-measures";
import { requestStoryCompletion, type StoryAi } from "./story-requests";
import {
  storyTokenReserve,
  summaryMaxTokens,
  summaryTargetWords,
  type ContextLimits,
} from "./storyline-budgets";
import { STORYLINE_TEXT_MAX_CHARS } from "./storyline-records";

// Merging memory units into one chronological account: the request, reading its answer and
// the checks every merge must pass.

export interface SynthesisContext {
  ai: StoryAi;
  chat: Pick<ChatRecord, "aiParams">;
  limits: ContextLimits;
  language: string;
  detailLevel: DetailLevel;
  /** Whether an error is the user's cancel of the AI task. */
  isCancellation(error: unknown): boolean;
}

export interface MergeResult {
  text: string;
  coveredUnitIds: string[];
  finishReason: string;
  truncated: boolean;
}

export interface MergeGoal {
  /** The word count the merge aims at. */
  aim: number;
  /** The final, user-visible merge rather than an intermediate one. */
  final: boolean;
}

const MAX_REPETITION = 0.16;

export function unitWords(units: readonly MemoryUnit[]): number {
  return countWords(units.map((unit) => unit.text).join("\n"));
}

/** The fewest words a merge of these units must keep. */
export function mergeMinimumWords(
  context: SynthesisContext,
  units: readonly MemoryUnit[],
  goal: MergeGoal,
) {
  const words = unitWords(units);
  if (goal.final) {
    const target = summaryTargetWords(context.detailLevel, context.chat, context.limits);
    return Math.min(words, Math.max(90, Math.round(target * 0.72)));
  }
  return Math.min(words, Math.max(60, Math.round(goal.aim * 0.55)));
}

export function fitsStoryLimits(text: string, context: SynthesisContext): boolean {
  return (
    text.length <= STORYLINE_TEXT_MAX_CHARS &&
    estimateTokens(text) <= storyTokenReserve(context.chat, context.limits)
  );
}

export function mergeSystemPrompt(
  units: readonly MemoryUnit[],
  goal: MergeGoal,
  language: string,
  defect: string | null,
) {
  const ids = JSON.stringify(units.map((unit) => unit.id));
  const lines = [
    "You are a conservative continuity editor for a fictional roleplay.",
    outputLanguageLine(language),
    "Merge every supplied memory unit into one chronological account. Use no outside knowledge.",
    "Preserve material actions, relationship development, discoveries, decisions, promises, boundaries, conflicts, plans and unresolved matters.",
    "Static biography or decorative details belong only when they materially affect the established story.",
    "Do not invent, repeat, continue or reinterpret the story. State uncertainty as uncertainty.",
    `Aim for ${goal.aim} words when the supplied facts support that length. Do not collapse a substantial history into a short scene description.`,
    goal.final
      ? "This is the final user-visible Story so far. It must represent the entire supplied chronology, not merely the last unit."
      : "This is an intermediate merge. Retain enough detail for a later complete final merge.",
    `Return JSON only: {"summary":"complete chronological account","coveredUnitIds":${ids}}`,
    "coveredUnitIds must contain every supplied id exactly once. Never claim an id that was not supplied.",
  ];
  if (defect !== null) {
    lines.push(
      `RETRY: The previous merge failed (${defect}). Rewrite it completely and fix that exact defect.`,
    );
  }
  return lines.join("\n");
}

export function mergeReplyTokens(context: SynthesisContext, aim: number): number {
  const most = summaryMaxTokens(context.detailLevel, context.chat, context.limits);
  return Math.min(most, Math.max(320, Math.ceil(aim * 2.2) + 140));
}

export function parseMergeOutput(output: string, language: string) {
  const parsed = parseModelJson(output);
  if (!parsed) return null;
  const summary = parsed.summary;
  const text =
    summary === undefined || summary === null
      ? ""
      : dedupeSentences(
          typeof summary === "string" ? summary : JSON.stringify(summary),
          language,
        ).trim();
  const ids = Array.isArray(parsed.coveredUnitIds)
    ? parsed.coveredUnitIds
        .map((id: unknown) => (typeof id === "string" ? id : JSON.stringify(id)).trim())
        .filter((id) => id !== "")
    : [];
  return text === "" || ids.length === 0 ? null : { text, coveredUnitIds: ids };
}

/** One merge request; `defect` names what the previous attempt got wrong. */
export async function requestMemoryMerge(
  context: SynthesisContext,
  units: readonly MemoryUnit[],
  goal: MergeGoal,
  defect: string | null = null,
): Promise<MergeResult> {
  const reply = await requestStoryCompletion(
    context.ai,
    mergeSystemPrompt(units, goal, context.language, defect),
    renderMemoryUnits(units),
    storylineSynthesisSampling(defect !== null, mergeReplyTokens(context, goal.aim)),
  );
  const answer = parseMergeOutput(reply.output, context.language);
  return {
    text: answer?.text ?? "",
    coveredUnitIds: answer?.coveredUnitIds ?? [],
    finishReason: reply.finishReason,
    truncated: reply.truncated,
  };
}

/** The same distinct ids in both lists: repeats are no fault, missing or foreign ids are. */
export function sameIdSet(a: readonly string[], b: readonly string[]): boolean {
  const left = [...new Set(a)].sort();
  const right = [...new Set(b)].sort();
  return left.length === right.length && left.every((id, index) => id === right[index]);
}

function invalid(reason: string): CheckResult {
  return { valid: false, reason };
}

export function validateMerge(
  context: SynthesisContext,
  result: MergeResult,
  units: readonly MemoryUnit[],
  goal: MergeGoal,
): CheckResult {
  const { text } = result;
  if (text === "") return invalid("empty synthesis");
  if (result.truncated) return invalid("synthesis reached token limit");
  if (
    !sameIdSet(
      result.coveredUnitIds,
      units.map((unit) => unit.id),
    )
  ) {
    return invalid("memory-unit coverage is incomplete");
  }
  if (!fitsStoryLimits(text, context)) return invalid("synthesis exceeds context budget");
  if (!isInLanguage(text, context.language)) return invalid("wrong output language");
  if (repetitionRatio(text, context.language) >= MAX_REPETITION)
    return invalid("synthesis repeats content");
  const words = countWords(text);
  const minimum = mergeMinimumWords(context, units, goal);
  if (words < minimum) return invalid(`synthesis too short (${words}/${minimum} words)`);
  return { valid: true, reason: "" };
}
