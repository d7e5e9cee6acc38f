import { countWords, isInLanguage, type StorylineSegment } from "../records";
import { estimateTokens } from "../ai";
import {
  fitsStoryLimits,
  requestMemoryMerge,
  unitWords,
  validateMerge,
  type MergeGoal,
  type SynthesisContext,
} from "./memory-merge";
import { renderMemoryUnits, segmentToMemoryUnit, type MemoryUnit } from "./memory-units";
import { segmentStoryText } from "./section-memory";
import { dedupeSentences } from "./sentence-measures";
import { summaryMaxTokens, summaryTargetWords, effectiveContextTokens } from "./storyline-budgets";
import { storylineFailureText } from "./storyline-failure-text";

// Writing the story text from the whole chain of segments. When the segments' own texts make a
// story of the right length they are the story; otherwise the model merges their memory units,
// batch by batch and level by level when they are too large for one request.

const MAX_LEVELS = 8;
const UNIT_OVERHEAD_TOKENS = 12;

export function mergeInputBudget(context: SynthesisContext): number {
  const { chat, limits, detailLevel } = context;
  return Math.max(
    500,
    effectiveContextTokens(chat, limits) - summaryMaxTokens(detailLevel, chat, limits) - 1_000,
  );
}

/** Consecutive batches within the input budget; none when one unit alone exceeds it. */
export function batchMemoryUnits(
  context: SynthesisContext,
  units: readonly MemoryUnit[],
): MemoryUnit[][] {
  const budget = mergeInputBudget(context);
  const batches: MemoryUnit[][] = [];
  let current: MemoryUnit[] = [];
  let used = 0;
  for (const unit of units) {
    const cost = estimateTokens(renderMemoryUnits([unit])) + UNIT_OVERHEAD_TOKENS;
    if (cost > budget) return [];
    if (current.length > 0 && used + cost > budget) {
      batches.push(current);
      current = [];
      used = 0;
    }
    current.push(unit);
    used += cost;
  }
  if (current.length > 0) batches.push(current);
  return batches;
}

/** One merge and at most one retry naming the defect; fails with the user text of the last defect. */
export async function mergeMemoryUnits(
  context: SynthesisContext,
  units: readonly MemoryUnit[],
  goal: MergeGoal,
): Promise<string> {
  const first = await requestMemoryMerge(context, units, goal);
  const check = validateMerge(context, first, units, goal);
  if (check.valid) return first.text;
  const retried = await requestMemoryMerge(context, units, goal, check.reason);
  const recheck = validateMerge(context, retried, units, goal);
  if (!recheck.valid) throw new Error(storylineFailureText(recheck.reason, context.language));
  return retried.text;
}

function intermediateAim(batch: readonly MemoryUnit[]): number {
  return Math.min(300, Math.max(120, Math.round(unitWords(batch) * 0.42)));
}

export async function synthesiseStory(
  context: SynthesisContext,
  segments: readonly StorylineSegment[],
): Promise<string> {
  const { language } = context;
  const joined = dedupeSentences(
    segments
      .map((segment) => segmentStoryText(segment, language))
      .filter((text) => text !== "")
      .join("\n\n"),
    language,
  );
  const target = summaryTargetWords(context.detailLevel, context.chat, context.limits);
  const words = countWords(joined);
  const minimum = Math.min(target, Math.max(90, Math.round(target * 0.72)));
  const joinedUsable = fitsStoryLimits(joined, context) && isInLanguage(joined, language);
  if (joinedUsable && words >= minimum && words <= Math.round(target * 1.35)) return joined;

  let units = segments.map(segmentToMemoryUnit);
  const budget = mergeInputBudget(context);
  for (let level = 0; estimateTokens(renderMemoryUnits(units)) > budget; level++) {
    if (level >= MAX_LEVELS)
      throw new Error(storylineFailureText("synthesis hierarchy too deep", language));
    const batches = batchMemoryUnits(context, units);
    if (batches.every((batch) => batch.length === 1)) {
      if (joinedUsable) return joined;
      throw new Error(storylineFailureText("synthesis input exceeds context budget", language));
    }
    const next: MemoryUnit[] = [];
    for (const [index, batch] of batches.entries()) {
      const [only] = batch;
      if (batch.length === 1 && only) {
        next.push(only);
        continue;
      }
      const goal: MergeGoal = { aim: intermediateAim(batch), final: false };
      next.push({
        id: `merge-${level + 1}-${index + 1}`,
        segmentIds: batch.flatMap((unit) => unit.segmentIds),
        text: await mergeMemoryUnits(context, batch, goal),
      });
    }
    units = next;
  }
  try {
    return await mergeMemoryUnits(context, units, { aim: target, final: true });
  } catch (error) {
    if (joinedUsable && !context.isCancellation(error)) return joined;
    throw error;
  }
}
