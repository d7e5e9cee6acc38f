import type { ReadonlySignal, Signal } from "@preact/signals";
import type { BaseStrings } from "../../shell/i18n";
import { isRemoteServiceUrl } from "../services/service-policy";
import type { SpeechTimingMode, TtsSettings } from "../services/service-settings";
import type { SpeechChannel } from "./speech-channel";

export interface SpeechSettingsDialogProps {
  open: Signal<boolean>;
  settings: Signal<TtsSettings>;
  speech: SpeechChannel;
  ttsOnline: ReadonlySignal<boolean>;
  ui: BaseStrings;
  remoteHint: string;
  openHelp: () => void;
  saveAndClose: () => void;
}

const STATUS_SIGNS = { generating: "⏳", playing: "🔊", error: "⚠️" } as const;

/** The speech settings: on or off, when automatic speech starts, the server and its status. */
export function SpeechSettingsDialog(props: SpeechSettingsDialogProps) {
  const { settings, speech, ui } = props;
  if (!props.open.value) return null;
  const values = settings.value;
  const status = speech.ttsStatus.value;
  const online = props.ttsOnline.value;
  const change = (next: Partial<TtsSettings>) => {
    settings.value = { ...settings.peek(), ...next };
  };
  const sign = status === "idle" ? (online ? "●" : "○") : STATUS_SIGNS[status];
  const text = speech.ttsStatusText.value || (online ? ui.ttsOnline : ui.ttsOffline);
  return (
    <div class="modal-overlay">
      <div class="modal-content speech-settings-dialog" role="dialog" aria-modal="true">
        <div class="dialog-topbar menu-title-row">
          <h2>{ui.ttsTitle}</h2>
          <div class="dialog-header-actions">
            <button type="button" class="context-help-button" onClick={props.openHelp}>
              {ui.helpTopic}
            </button>
            <button type="button" class="btn-send dialog-save-close" onClick={props.saveAndClose}>
              {ui.saveClose}
            </button>
          </div>
        </div>
        <div class="dialog-scroll-body">
          <p>{ui.ttsDesc}</p>
          <label>
            <input
              type="checkbox"
              checked={values.enabled}
              onChange={(event) => {
                const enabled = event.currentTarget.checked;
                change({ enabled });
                if (!enabled) speech.stopSpeech(true);
              }}
            />
            {ui.ttsEnable}
          </label>
          <label>
            {ui.ttsTimingLabel}
            <select
              value={values.timingMode}
              onChange={(event) => {
                change({ timingMode: event.currentTarget.value as SpeechTimingMode });
                speech.stopSpeech(false);
              }}
            >
              <option value="after_response">{ui.ttsTimingComplete}</option>
              <option value="sentence_stream">{ui.ttsTimingSentence}</option>
            </select>
          </label>
          <p class="speech-timing-hint">{ui.ttsTimingHint}</p>
          <label>
            {ui.apiUrl}
            <input
              type="text"
              spellcheck={false}
              placeholder="http://127.0.0.1:7851"
              value={values.url}
              onInput={(event) => {
                change({ url: event.currentTarget.value });
                speech.stopSpeech(false);
              }}
            />
          </label>
          {isRemoteServiceUrl(values.url) && <p class="service-hint">⚠️ {props.remoteHint}</p>}
          <div
            class={`speech-status speech-status-${status}`}
            role={status === "error" ? "alert" : "status"}
          >
            <span aria-hidden="true">{sign}</span> {text}
          </div>
          <p>{ui.ttsHint}</p>
          <button
            type="button"
            disabled={status === "idle"}
            onClick={() => {
              speech.stopSpeech(true);
            }}
          >
            {ui.ttsStop}
          </button>
        </div>
      </div>
    </div>
  );
}
