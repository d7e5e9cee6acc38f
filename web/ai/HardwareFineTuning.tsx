import type { ComponentChildren } from "preact";
import type { Signal } from "@preact/signals";
import type { HardwareProfile } from "./hardware-profile";
import type { HardwareStrings } from "./hardware-strings";

/** What a number field holds: nothing when emptied, else the number it reads as. */
export function typedNumber(text: string): number | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

interface ChoiceProps {
  id: string;
  label: string;
  hint: string;
  value: string;
  options: readonly (readonly [string, string])[];
  disabled?: boolean;
  onChange: (value: string) => void;
  children?: ComponentChildren;
}

function Choice(props: ChoiceProps) {
  return (
    <div class="setting-group">
      <label class="setting-label" for={props.id}>
        {props.label}
      </label>
      <div class="hardware-choice">
        <select
          id={props.id}
          class="settings-select"
          title={props.hint}
          value={props.value}
          disabled={props.disabled}
          onChange={(event) => {
            props.onChange(event.currentTarget.value);
          }}
        >
          {props.options.map(([value, label]) => (
            <option key={value} value={value}>
              {label}
            </option>
          ))}
        </select>
        {props.children}
      </div>
      <small class="muted">{props.hint}</small>
    </div>
  );
}

function NumberField(props: {
  label: string;
  hint: string;
  value: number | null;
  min: number;
  max: number;
  onInput: (value: number | null) => void;
}) {
  return (
    <input
      type="number"
      class="number-input"
      aria-label={props.label}
      title={props.hint}
      min={props.min}
      max={props.max}
      value={props.value ?? ""}
      onInput={(event) => {
        props.onInput(typedNumber(event.currentTarget.value));
      }}
    />
  );
}

/** The collapsed fine tuning: layers, threads, memory and compatibility. */
export function HardwareFineTuning(props: {
  profile: Signal<HardwareProfile>;
  strings: HardwareStrings;
}) {
  const { strings } = props;
  const profile = props.profile.value;
  const change = (update: Partial<HardwareProfile>) => {
    props.profile.value = { ...props.profile.peek(), ...update };
  };
  const modes = [
    ["auto", strings.automatic],
    ["manual", strings.manual],
  ] as const;
  const onCpu = profile.backend === "cpu";
  return (
    <details class="hardware-advanced">
      <summary>{strings.advanced}</summary>
      <div class="two-columns">
        <Choice
          id="hardware_gpu_layer_mode"
          label={strings.gpuLayers}
          hint={strings.gpuLayersHint}
          value={profile.gpuLayerMode}
          options={modes}
          disabled={onCpu}
          onChange={(value) => {
            change({ gpuLayerMode: value as HardwareProfile["gpuLayerMode"] });
          }}
        >
          {profile.gpuLayerMode === "manual" && !onCpu && (
            <NumberField
              label={strings.gpuLayers}
              hint={strings.gpuLayersHint}
              value={profile.gpuLayers}
              min={0}
              max={999}
              onInput={(gpuLayers) => {
                change({ gpuLayers });
              }}
            />
          )}
        </Choice>
        <Choice
          id="hardware_thread_mode"
          label={strings.threads}
          hint={strings.threadsHint}
          value={profile.threadMode}
          options={modes}
          onChange={(value) => {
            change({ threadMode: value as HardwareProfile["threadMode"] });
          }}
        >
          {profile.threadMode === "manual" && (
            <NumberField
              label={strings.threads}
              hint={strings.threadsHint}
              value={profile.threads}
              min={1}
              max={512}
              onInput={(threads) => {
                change({ threads });
              }}
            />
          )}
        </Choice>
        <Choice
          id="hardware_memory_mode"
          label={strings.memory}
          hint={strings.memoryHint}
          value={profile.memoryMode}
          options={[
            ["auto", strings.memoryAuto],
            ["low", strings.memoryLow],
            ["disabled", strings.memoryDisabled],
          ]}
          onChange={(value) => {
            change({ memoryMode: value as HardwareProfile["memoryMode"] });
          }}
        />
        <Choice
          id="hardware_compatibility"
          label={strings.compatibility}
          hint={strings.compatibilityHint}
          value={profile.compatibility}
          options={[
            ["normal", strings.compatibilityNormal],
            ["noavx2", strings.compatibilityNoAvx2],
            ["failsafe", strings.compatibilityFailsafe],
          ]}
          onChange={(value) => {
            change({ compatibility: value as HardwareProfile["compatibility"] });
          }}
        />
      </div>
    </details>
  );
}
