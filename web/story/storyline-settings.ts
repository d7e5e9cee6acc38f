import { isObject } from "../shell/record-helpers";
import type { DetailLevel, StorylineSettings } from "../records";

// The installation-wide story-memory switches. Both switches stay on unless stored as false.

const INTERVALS = [12, 20, 30] as const;
const DETAIL_LEVELS: readonly DetailLevel[] = ["compact", "balanced", "detailed"];

export function normalizeStorylineSettings(value: unknown): StorylineSettings {
  const stored = isObject(value) ? value : {};
  const interval = Number(stored.updateEveryMessages);
  return {
    enabled: stored.enabled !== false,
    updateEveryMessages: INTERVALS.find((choice) => choice === interval) ?? 20,
    detailLevel: DETAIL_LEVELS.find((level) => level === stored.detailLevel) ?? "balanced",
    verificationEnabled: stored.verificationEnabled !== false,
  };
}
