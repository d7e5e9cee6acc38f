import type { ComponentChildren } from "preact";
import { InfoTip } from "./InfoTip";

export interface FieldLimits {
  step: number;
  min: number;
  max: number;
}

/** What a typed value holds while the dialog is open: an emptied field counts as 0. */
export function typedValue(text: string): number {
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
}

/**
 * One sampling value: label, explanation, number field and slider on the same value. What is
 * typed stays as typed until the save brings it into range.
 */
export function SamplingField(props: {
  id: string;
  label: string;
  infoLabel: string;
  tip: ComponentChildren;
  value: number;
  limits: FieldLimits;
  slider?: boolean;
  onInput: (value: number) => void;
}) {
  const { limits } = props;
  const onInput = (event: { currentTarget: HTMLInputElement }) => {
    props.onInput(typedValue(event.currentTarget.value));
  };
  return (
    <div class="sampling-field">
      <div class="sampling-field-head">
        <label for={props.id}>{props.label}</label>
        <InfoTip label={`${props.label}: ${props.infoLabel}`}>{props.tip}</InfoTip>
        <input
          id={props.id}
          type="number"
          class="number-input"
          step={limits.step}
          min={limits.min}
          max={limits.max}
          value={props.value}
          onInput={onInput}
        />
      </div>
      {props.slider !== false && (
        <input
          type="range"
          aria-label={props.label}
          step={limits.step}
          min={limits.min}
          max={limits.max}
          value={props.value}
          onInput={onInput}
        />
      )}
    </div>
  );
}
