// The stored AI settings as fresh cells, standing in for the page state's in tests.
import { signal } from "@preact/signals";
import type { AiSettingCells } from "../ai-model";
import { normalizeChatTemplateProfiles } from "../chat-templates";
import { DEFAULT_HARDWARE_PROFILE, type HardwareProfile } from "../hardware-profile";
import { defaultAiParams } from "../sampling-params";

export function testAiSettings(): AiSettingCells {
  return {
    aiParams: signal(defaultAiParams()),
    chatTemplateProfiles: signal(normalizeChatTemplateProfiles(undefined)),
    hardwareProfile: signal<HardwareProfile>({ ...DEFAULT_HARDWARE_PROFILE }),
  };
}
