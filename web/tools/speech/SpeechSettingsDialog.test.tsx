import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { BASE_STRINGS_DE } from "../../shell/i18n";
import { DEFAULT_TTS_SETTINGS } from "../services/service-settings";
import type { SpeechChannel } from "./speech-channel";
import { SpeechSettingsDialog } from "./SpeechSettingsDialog";

let view: Rendered;
afterEach(() => {
  view.unmount();
});

function channel(status: "idle" | "playing") {
  return {
    ttsStatus: signal(status),
    ttsStatusText: signal(""),
    stopSpeech: vi.fn(),
  } as unknown as SpeechChannel & { stopSpeech: ReturnType<typeof vi.fn> };
}

describe("SpeechSettingsDialog", () => {
  it("stops speech when switched off and when the timing changes", () => {
    const settings = signal({ ...DEFAULT_TTS_SETTINGS, enabled: true });
    const speech = channel("playing");
    view = renderView(
      <SpeechSettingsDialog
        open={signal(true)}
        settings={settings}
        speech={speech}
        ttsOnline={signal(true)}
        ui={BASE_STRINGS_DE}
        remoteHint="hint"
        openHelp={() => undefined}
        saveAndClose={() => undefined}
      />,
    );
    const box = view.root.querySelector<HTMLInputElement>('input[type="checkbox"]')!;
    view.update(() => {
      box.checked = false;
      box.dispatchEvent(new Event("change"));
    });
    expect(settings.value.enabled).toBe(false);
    expect(speech.stopSpeech).toHaveBeenLastCalledWith(true);
    const timing = view.root.querySelector("select")!;
    view.update(() => {
      timing.value = "sentence_stream";
      timing.dispatchEvent(new Event("change"));
    });
    expect(settings.value.timingMode).toBe("sentence_stream");
    expect(speech.stopSpeech).toHaveBeenLastCalledWith(false);
  });

  it("shows whether the server answers while idle, and the stop button is off then", () => {
    view = renderView(
      <SpeechSettingsDialog
        open={signal(true)}
        settings={signal({ ...DEFAULT_TTS_SETTINGS })}
        speech={channel("idle")}
        ttsOnline={signal(false)}
        ui={BASE_STRINGS_DE}
        remoteHint="hint"
        openHelp={() => undefined}
        saveAndClose={() => undefined}
      />,
    );
    expect(view.root.querySelector('[role="status"]')!.textContent).toBe(
      `○ ${BASE_STRINGS_DE.ttsOffline}`,
    );
    expect(view.button(BASE_STRINGS_DE.ttsStop).disabled).toBe(true);
  });
});
