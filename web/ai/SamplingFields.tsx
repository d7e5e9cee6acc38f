import type { Signal } from "@preact/signals";
import { pick, pickEnglish } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import { ADVANCED_SAMPLING_STRINGS } from "./advanced-sampling-strings";
import { parameterHelp, type ExplainedParam } from "./parameter-help-strings";
import type { AiParams } from "./sampling-params";
import { SamplingField, type FieldLimits } from "./SamplingField";
import { START_PROFILE_STRINGS } from "./start-profile-strings";

type BasicParam = Exclude<ExplainedParam, "context_tokens">;
type AdvancedParam =
  "min_p" | "dry_multiplier" | "dry_base" | "dry_allowed_length" | "dry_penalty_last_n";

const BASIC_FIELDS: readonly [
  BasicParam,
  "temp" | "repPen" | "topP" | "topK" | "maxTok",
  FieldLimits,
][] = [
  ["temperature", "temp", { step: 0.05, min: 0.1, max: 2.5 }],
  ["rep_pen", "repPen", { step: 0.01, min: 1, max: 1.5 }],
  ["top_p", "topP", { step: 0.01, min: 0.1, max: 1 }],
  ["top_k", "topK", { step: 1, min: 0, max: 100 }],
  ["max_tokens", "maxTok", { step: 50, min: 50, max: 2_000 }],
];

/** The baseline of an advanced value: "0 = off" where 0 switches the feature off. */
const ADVANCED_FIELDS: readonly [AdvancedParam, FieldLimits, number | "off"][] = [
  ["min_p", { step: 0.01, min: 0, max: 1 }, "off"],
  ["dry_multiplier", { step: 0.05, min: 0, max: 2 }, "off"],
  ["dry_base", { step: 0.05, min: 1, max: 4 }, 1.75],
  ["dry_allowed_length", { step: 1, min: 0, max: 20 }, 2],
  ["dry_penalty_last_n", { step: 64, min: 0, max: 131_072 }, 1_024],
];

interface FieldsProps {
  language: string;
  aiParams: Signal<AiParams>;
  /** Every input of these fields makes the chat's values manual. */
  onManualInput: () => void;
}

function setParam(props: FieldsProps, key: keyof AiParams, value: number) {
  props.aiParams.value = { ...props.aiParams.peek(), [key]: value };
  props.onManualInput();
}

export function BasicSamplingFields(props: FieldsProps) {
  const ui = pick(BASE_STRINGS, props.language);
  const help = parameterHelp(props.language);
  const profile = pick(START_PROFILE_STRINGS, props.language);
  const params = props.aiParams.value;
  return (
    <section class="ai-config-section sampling-grid">
      {BASIC_FIELDS.map(([key, labelKey, limits]) => (
        <SamplingField
          key={key}
          id={`ai_param_${key}`}
          label={ui[labelKey]}
          infoLabel={profile.infoLabel}
          tip={
            <>
              <strong>{ui[labelKey]}</strong>
              <span>{help[key].effect}</span>
              <span>{help[key].direction}</span>
              <span>
                {profile.baselineLabel}: {help[key].baseline}
              </span>
            </>
          }
          value={params[key]}
          limits={limits}
          onInput={(value) => {
            setParam(props, key, value);
          }}
        />
      ))}
    </section>
  );
}

export function AdvancedSamplingFields(props: FieldsProps) {
  const strings = pickEnglish(ADVANCED_SAMPLING_STRINGS, props.language);
  const profile = pick(START_PROFILE_STRINGS, props.language);
  const format = new Intl.NumberFormat(props.language, { maximumFractionDigits: 2 });
  const params = props.aiParams.value;
  return (
    <details class="ai-config-section">
      <summary>{strings.title}</summary>
      <p class="muted small">{strings.hint}</p>
      <div class="sampling-grid">
        {ADVANCED_FIELDS.map(([key, limits, baseline]) => (
          <SamplingField
            key={key}
            id={`ai_param_${key}`}
            label={strings.labels[key]}
            infoLabel={profile.infoLabel}
            tip={
              <>
                <strong>{strings.labels[key]}</strong>
                <span>{strings.help[key]}</span>
                <span>
                  {profile.baselineLabel}:{" "}
                  {baseline === "off" ? `0 = ${strings.offLabel}` : format.format(baseline)}
                </span>
              </>
            }
            value={params[key]}
            limits={limits}
            onInput={(value) => {
              setParam(props, key, value);
            }}
          />
        ))}
      </div>
    </details>
  );
}
