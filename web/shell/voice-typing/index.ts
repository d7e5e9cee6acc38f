export { createVoiceTypingOpener, type VoiceTypingOpenerDeps } from "./open-voice-typing";
export { triggerVoiceTyping, type VoiceTypingTarget } from "./trigger-voice-typing";
export { voiceTypingErrorText, VOICE_TYPING_TARGET_MISSING } from "./voice-typing-errors";
export { voiceTypingLabels, type VoiceTypingLabels } from "./voice-typing-labels";
export { VOICE_TYPING_STRINGS, type VoiceTypingStrings } from "./voice-typing-strings";
export {
  createVoiceTypingTest,
  type VoiceTypingTest,
  type VoiceTypingTestState,
} from "./voice-typing-test";
export { VoiceTypingSettings, type VoiceTypingSettingsProps } from "./VoiceTypingSettings";
