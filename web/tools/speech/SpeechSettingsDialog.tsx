import type { ReadonlySignal, Signal } from "@preact/signals";
import type { BaseStrings } from "../../shell/i18n";
import { isRemoteServiceUrl } from "../services/service-policy";
import type { SpeechTimingMode, TtsSettings } from "../services/service-settings";
import type { SpeechChannel } from "./speech-channel";
import "./speech-settings.css";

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
      <div
        class="modal-content large-modal fixed-action-dialog speech-settings-dialog"
        role="dialog"
        aria-modal="true"
      >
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
          <p class="muted speech-intro">{ui.ttsDesc}</p>
          <div class="checkbox-card setting-group">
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
          </div>
          <label class="setting-group">
            <span class="setting-label">{ui.ttsTimingLabel}</span>
            <select
              class="settings-select"
              value={values.timingMode}
              onChange={(event) => {
                change({ timingMode: event.currentTarget.value as SpeechTimingMode });
                speech.stopSpeech(false);
              }}
            >
              <option value="after_response">{ui.ttsTimingComplete}</option>
              <option value="sentence_stream">{ui.ttsTimingSentence}</option>
            </select>
            <span class="muted small speech-timing-hint">{ui.ttsTimingHint}</span>
          </label>
          <label class="setting-group">
            <span class="setting-label">{ui.apiUrl}</span>
            <input
              type="text"
              class="settings-select"
              spellcheck={false}
              placeholder="http://127.0.0.1:7851"
              value={values.url}
              onInput={(event) => {
                change({ url: event.currentTarget.value });
                speech.stopSpeech(false);
              }}
            />
          </label>
          {isRemoteServiceUrl(values.url) && (
            <p class="notice warning service-hint">⚠️ {props.remoteHint}</p>
          )}
          <div class="framed speech-status-card">
            <div
              class={`speech-status speech-status-${status}`}
              role={status === "error" ? "alert" : "status"}
            >
              <span aria-hidden="true">{sign}</span> {text}
            </div>
            <p class="muted small">{ui.ttsHint}</p>
            <button
              type="button"
              class="settings-btn danger-outline"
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
    </div>
  );
}
