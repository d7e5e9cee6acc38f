import { signal } from "@preact/signals";
import {
  defaultAiParams,
  DEFAULT_HARDWARE_PROFILE,
  normalizeChatTemplateProfiles,
  START_PRESET_IDS,
  type HardwareProfile,
} from "../../ai";
import { normalizeStorylineSettings, type SceneBookEntry } from "../../story";
import type { LoreEntry } from "../../records";
import {
  type TheaterSession,
  DEFAULT_SD_SETTINGS,
  DEFAULT_TTS_SETTINGS,
  type SdSettings,
  type TtsSettings,
} from "../../tools";

// The stored records and their selections, one group per feature. Every change assigns a new
// list or record: a snapshot taken for saving keeps the state of its moment.

export function createStoryCells() {
  return {
    sceneBook: signal<readonly SceneBookEntry[]>([]),
    activeSceneId: signal(""),
    lorebook: signal<readonly LoreEntry[]>([]),
    activeLoreId: signal(""),
    storylineSettings: signal(normalizeStorylineSettings(undefined)),
  };
}

export function createToolCells() {
  return {
    theaterSessions: signal<readonly TheaterSession[]>([]),
    activeTheaterSessionId: signal(""),
    sdSettings: signal<SdSettings>({ ...DEFAULT_SD_SETTINGS }),
    ttsSettings: signal<TtsSettings>({ ...DEFAULT_TTS_SETTINGS }),
  };
}

export function createAiSettingsCells() {
  return {
    aiParams: signal(defaultAiParams()),
    chatTemplateProfiles: signal(normalizeChatTemplateProfiles(undefined, START_PRESET_IDS)),
    hardwareProfile: signal<HardwareProfile>({ ...DEFAULT_HARDWARE_PROFILE }),
    koboldCppPath: signal(""),
    modelDirectory: signal(""),
  };
}

export type StoryCells = ReturnType<typeof createStoryCells>;
export type ToolCells = ReturnType<typeof createToolCells>;
export type AiSettingsCells = ReturnType<typeof createAiSettingsCells>;
