import { signal } from "@preact/signals";
import { afterEach, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport } from "../../shell/fake-transport";
import { createVoiceTypingTest, VoiceTypingSettings } from "../../shell/voice-typing";

let view: Rendered | null = null;

afterEach(() => {
  view?.unmount();
  view = null;
  vi.useRealTimers();
});

it("runs the function test on this system to the Windows-only line and binds the switch", async () => {
  vi.useFakeTimers();
  useTransport(
    createFakeTransport({
      open_windows_voice_typing: () => {
        throw new Error("VOICE_TYPING_WINDOWS_ONLY");
      },
    }),
  );
  const lang = signal("de" as const);
  const showButton = signal(false);
  const test = createVoiceTypingTest(lang);
  view = renderView(
    <VoiceTypingSettings
      showButton={showButton}
      lang={lang}
      spellcheck={signal(false)}
      test={test}
    />,
  );
  const root = view.root;
  expect(root.querySelector("legend")?.textContent).toBe("Windows-Spracheingabe");
  root.querySelector<HTMLInputElement>("#windows_voice_typing_button")?.click();
  expect(showButton.value).toBe(true);

  const button = view.button("🎙 Spracheingabe testen");
  view.update(() => {
    button.click();
  });
  expect(root.querySelector("[role=status]")?.textContent).toBe(
    "Windows-Spracheingabe wird geöffnet …",
  );
  expect(button.disabled).toBe(true);
  await vi.runAllTimersAsync();
  view.update(() => undefined);
  expect(root.querySelector("[role=alert]")?.textContent).toBe(
    "Diese Funktion ist nur unter Windows verfügbar.",
  );
  expect(button.disabled).toBe(false);
});
