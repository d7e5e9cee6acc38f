import "./hardware-panel.css";
import type { ReadonlySignal, Signal } from "@preact/signals";
import type { HardwareProfile } from "./hardware-profile";
import { hardwareStrings } from "./hardware-strings";
import {
  backendLabel,
  gpuSummaryText,
  processorSummary,
  recommendedBackend,
} from "./hardware-summary";
import type { HardwareDetection, KoboldInspection, SystemInfo } from "./kobold-records";
import { HardwareFineTuning } from "./HardwareFineTuning";

/** What the panel shows and edits; the server control and the AI model provide it. */
export interface HardwarePanelSources {
  language: ReadonlySignal<string>;
  hardwareProfile: Signal<HardwareProfile>;
  detectedHardware: ReadonlySignal<HardwareDetection>;
  koboldInspection: ReadonlySignal<KoboldInspection | null>;
  koboldInspectionRunning: ReadonlySignal<boolean>;
  koboldCppPath: ReadonlySignal<string>;
  runningBackend: ReadonlySignal<string>;
  systemInfo: ReadonlySignal<SystemInfo>;
  checkKoboldExecutable: () => Promise<KoboldInspection | null>;
}

const BACKENDS = ["auto", "cuda", "vulkan", "cpu"] as const;

function DetectionCard({ sources }: { sources: HardwarePanelSources }) {
  const strings = hardwareStrings(sources.language.value);
  const inspection = sources.koboldInspection.value;
  const detection = sources.detectedHardware.value;
  const running = sources.runningBackend.value;
  return (
    <div class="framed hardware-detection" aria-live="polite">
      <p>
        {strings.detected}: {gpuSummaryText(inspection, detection, strings)}
      </p>
      <p>CPU: {processorSummary(detection, sources.systemInfo.value)}</p>
      <p>
        {strings.recommendation}:{" "}
        <strong class="hardware-recommendation">
          {backendLabel(recommendedBackend(inspection, detection), strings)}
        </strong>
      </p>
      {inspection && (
        <p class="hardware-verified">
          ✓ {strings.verified} · {strings.binary}: {inspection.binary_kind} · {inspection.version}
        </p>
      )}
      {running !== "" && (
        <p>
          {strings.active}: {backendLabel(running, strings)}
        </p>
      )}
    </div>
  );
}

/** The hardware profile of the settings' text-AI section; every change applies at once. */
export function HardwarePanel({ sources }: { sources: HardwarePanelSources }) {
  const strings = hardwareStrings(sources.language.value);
  const profile = sources.hardwareProfile.value;
  const checking = sources.koboldInspectionRunning.value;
  const setBackend = (backend: HardwareProfile["backend"]) => {
    sources.hardwareProfile.value = { ...sources.hardwareProfile.peek(), backend };
  };
  return (
    <section class="hardware-panel" aria-labelledby="hardware_profile_title">
      <div class="menu-title-row">
        <div>
          <h3 id="hardware_profile_title">🧩 {strings.title}</h3>
          <p class="muted small">{strings.intro}</p>
        </div>
        <button
          type="button"
          class="settings-btn"
          disabled={sources.koboldCppPath.value.trim() === "" || checking}
          onClick={() => void sources.checkKoboldExecutable()}
        >
          {checking ? strings.verifying : strings.verify}
        </button>
      </div>
      <div class="two-columns hardware-grid">
        <label class="setting-group">
          <span class="setting-label">{strings.backend}</span>
          <select
            id="hardware_backend"
            class="settings-select"
            title={strings.backendHint}
            value={profile.backend}
            onChange={(event) => {
              setBackend(event.currentTarget.value as HardwareProfile["backend"]);
            }}
          >
            {BACKENDS.map((backend) => (
              <option key={backend} value={backend}>
                {strings[backend]}
              </option>
            ))}
          </select>
          <small class="muted">{strings.backendHint}</small>
        </label>
        <DetectionCard sources={sources} />
      </div>
      <HardwareFineTuning profile={sources.hardwareProfile} strings={strings} />
      <p class="muted small">ℹ️ {strings.restartHint}</p>
    </section>
  );
}
