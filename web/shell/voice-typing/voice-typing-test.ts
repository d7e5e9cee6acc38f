import { signal, type ReadonlySignal, type Signal } from "@preact/signals";
import {
  afterViewUpdate,
  triggerVoiceTyping,
  type VoiceTypingTarget,
} from "./trigger-voice-typing";
import { voiceTypingErrorText } from "./voice-typing-errors";

export type VoiceTypingTestState = "idle" | "starting" | "waiting" | "success" | "error";

export interface VoiceTypingTest {
  readonly state: ReadonlySignal<VoiceTypingTestState>;
  readonly text: Signal<string>;
  readonly error: ReadonlySignal<string>;
  /** The test field, the target of the test; set by the view. */
  readonly registerInput: (input: VoiceTypingTarget | null) => void;
  readonly testVoiceTyping: () => Promise<void>;
  /** After every input in the test field, with the field's text already in `text`. */
  readonly onVoiceTypingTestInput: () => void;
}

/**
 * The settings' function test: it succeeds only when text arrives in the test field, typed or
 * dictated. It lives as long as the page; closing the settings keeps its state.
 */
export function createVoiceTypingTest(language: ReadonlySignal<string>): VoiceTypingTest {
  const state = signal<VoiceTypingTestState>("idle");
  const text = signal("");
  const error = signal("");
  let input: VoiceTypingTarget | null = null;
  return {
    state,
    text,
    error,
    registerInput: (element) => {
      input = element;
    },
    async testVoiceTyping() {
      text.value = "";
      error.value = "";
      state.value = "starting";
      await afterViewUpdate();
      try {
        await triggerVoiceTyping(input);
        // Dictated text may have arrived already: the success stands.
        if (state.peek() === "starting") state.value = "waiting";
      } catch (failure) {
        error.value = (await voiceTypingErrorText(failure, language.peek())) ?? "";
        state.value = "error";
      }
    },
    onVoiceTypingTestInput() {
      const current = state.peek();
      if ((current === "starting" || current === "waiting") && text.peek().trim() !== "") {
        state.value = "success";
        error.value = "";
      } else if (current === "success") {
        state.value = "idle";
      }
    },
  };
}
