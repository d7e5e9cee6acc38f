import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useTransport } from "../bridge";
import { createFakeTransport, type FakeHandler } from "../fake-transport";
import { createVoiceTypingOpener } from "./open-voice-typing";
import { triggerVoiceTyping } from "./trigger-voice-typing";
import { voiceTypingErrorText } from "./voice-typing-errors";
import { VOICE_TYPING_STRINGS } from "./voice-typing-strings";
import { createVoiceTypingTest } from "./voice-typing-test";

const en = VOICE_TYPING_STRINGS.en!;

function connect(handler: FakeHandler) {
  const transport = createFakeTransport({ open_windows_voice_typing: handler });
  useTransport(transport);
  return transport;
}

function textBox(text: string, caret: number) {
  const box = document.createElement("textarea");
  box.value = text;
  document.body.append(box);
  box.setSelectionRange(caret, caret);
  return box;
}

afterEach(() => {
  vi.useRealTimers();
  document.body.replaceChildren();
});

describe("voiceTypingErrorText", () => {
  it.each([
    ["VOICE_TYPING_KEYS_HELD", en.keysHeld],
    ["VOICE_TYPING_INPUT_BLOCKED:2", en.inputBlocked],
    ["native: VOICE_TYPING_WINDOWS_ONLY", en.windowsOnly],
    // The first code in the fixed order wins, wherever it stands.
    ["VOICE_TYPING_WINDOWS_ONLY VOICE_TYPING_KEYS_HELD", en.keysHeld],
    ["VOICE_TYPING_TARGET_MISSING", en.unknownError],
    ["", en.unknownError],
  ])("%j → its text", async (error, expected) => {
    expect(await voiceTypingErrorText(new Error(error), "en")).toBe(expected);
    expect(await voiceTypingErrorText(error, "en")).toBe(expected);
  });
});

describe("triggerVoiceTyping", () => {
  it("keeps the caret in the middle and presses the shortcut only after a frame and 50 ms", async () => {
    vi.useFakeTimers();
    const transport = connect(() => 0);
    const box = textBox("Hallo Welt", 5);
    document.body.append(document.createElement("input"));
    const done = triggerVoiceTyping(box);
    expect(document.activeElement).toBe(box);
    expect([box.selectionStart, box.selectionEnd]).toEqual([5, 5]);
    await vi.advanceTimersByTimeAsync(49);
    expect(transport.calls).toEqual([]);
    await vi.advanceTimersByTimeAsync(30);
    await done;
    expect(transport.calls.map((call) => call.name)).toEqual(["open_windows_voice_typing"]);
  });

  it("fails with the missing target's code without asking the native side", async () => {
    const transport = connect(() => 0);
    await expect(triggerVoiceTyping(null)).rejects.toThrow("VOICE_TYPING_TARGET_MISSING");
    expect(transport.calls).toEqual([]);
  });

  it("shows the chat's failure as a box with the title in the interface language", async () => {
    vi.useFakeTimers();
    connect(() => {
      throw new Error("VOICE_TYPING_WINDOWS_ONLY");
    });
    const shown: unknown[] = [];
    const open = createVoiceTypingOpener({
      language: signal("de"),
      chatInput: () => textBox("", 0),
      showMessage: (message, options) => {
        shown.push({ message, ...options });
        return Promise.resolve();
      },
    });
    const done = open();
    await vi.runAllTimersAsync();
    await done;
    expect(shown).toEqual([
      {
        message: "Diese Funktion ist nur unter Windows verfügbar.",
        title: "Windows-Spracheingabe",
        kind: "error",
      },
    ]);
  });
});

describe("the function test", () => {
  function startTest(handler: FakeHandler) {
    vi.useFakeTimers();
    connect(handler);
    const test = createVoiceTypingTest(signal("en"));
    test.registerInput(textBox("", 0));
    const type = (text: string) => {
      test.text.value = text;
      test.onVoiceTypingTestInput();
    };
    return { test, type, run: test.testVoiceTyping() };
  }

  it("waits after the command answered, succeeds on text and returns to idle on more input", async () => {
    const { test, type, run } = startTest(() => 0);
    expect(test.state.value).toBe("starting");
    await vi.runAllTimersAsync();
    await run;
    expect(test.state.value).toBe("waiting");
    type("   ");
    expect(test.state.value).toBe("waiting");
    type("Hallo");
    expect(test.state.value).toBe("success");
    type("Hallo!");
    expect(test.state.value).toBe("idle");
  });

  it("text arriving while still starting already succeeds and stays so", async () => {
    const { test, type, run } = startTest(() => 0);
    type("Hallo");
    expect(test.state.value).toBe("success");
    await vi.runAllTimersAsync();
    await run;
    expect(test.state.value).toBe("success");
  });

  it("a failure shows its text; the button starts again with cleared fields", async () => {
    let fail = true;
    const { test, run } = startTest(() => {
      if (fail) throw new Error("VOICE_TYPING_INPUT_BLOCKED:5");
      return 0;
    });
    test.text.value = "left over";
    await vi.runAllTimersAsync();
    await run;
    expect([test.state.value, test.error.value]).toEqual(["error", en.inputBlocked]);
    fail = false;
    const again = test.testVoiceTyping();
    expect([test.state.value, test.error.value, test.text.value]).toEqual(["starting", "", ""]);
    await vi.runAllTimersAsync();
    await again;
    expect(test.state.value).toBe("waiting");
  });
});
