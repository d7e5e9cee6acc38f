import { matchingPresetId, normalizeAiParams, type AiParams } from "../../ai";
import type { ChatRecordDeps } from "../../records";
import { storyHooks } from "../../story";
import type { Language } from "../../shell/languages";

/**
 * What the chat normaliser needs of its neighbours: the story rules in the interface language,
 * and the AI settings' sampling normaliser over the current global values.
 */
export function chatRecordDeps(language: Language, aiParams: AiParams): ChatRecordDeps {
  return {
    story: storyHooks(language),
    normalizeParams: (value) => normalizeAiParams(value, aiParams),
    matchingPresetId,
  };
}
