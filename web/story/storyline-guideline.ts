import type { ChatRecord, DetailLevel } from "../records";
import { fillPlaceholders, localeTag } from "../shell/i18n";
import { pick } from "../shell/languages";
import { summaryTargetWords, type ContextLimits } from "./storyline-budgets";
import { STORYLINE_STRINGS } from "./storyline-strings";

/** "Guideline up to {n} words" for a chat at a detail level, the number in the language's form. */
export function storylineGuidelineLabel(
  detailLevel: DetailLevel,
  chat: Pick<ChatRecord, "aiParams"> | null,
  limits: ContextLimits,
  language: string,
): string {
  const words = summaryTargetWords(detailLevel, chat, limits);
  return fillPlaceholders(pick(STORYLINE_STRINGS, language).guideline, {
    n: words.toLocaleString(localeTag(language)),
  });
}
