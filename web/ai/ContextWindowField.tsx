import type { Signal } from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import { parameterHelp } from "./parameter-help-strings";
import type { AiParams } from "./sampling-params";
import { SamplingField } from "./SamplingField";
import { allocatedContextText } from "./server-texts";
import { START_PROFILE_STRINGS } from "./start-profile-strings";

const CONTEXT_SIZES = [4_096, 8_192, 16_384, 32_768, 65_536, 131_072] as const;

/** The context window: a number field and six sizes; it does not make the values manual. */
export function ContextWindowField(props: {
  language: string;
  aiParams: Signal<AiParams>;
  trueContextLength: number;
}) {
  const ui = pick(BASE_STRINGS, props.language);
  const help = parameterHelp(props.language).context_tokens;
  const profile = pick(START_PROFILE_STRINGS, props.language);
  const current = props.aiParams.value.context_tokens;
  const setContext = (context_tokens: number) => {
    props.aiParams.value = { ...props.aiParams.peek(), context_tokens };
  };
  return (
    <section class="ai-config-section context-window">
      <SamplingField
        id="ai_param_context_tokens"
        label={ui.contextTokens}
        infoLabel={profile.infoLabel}
        tip={
          <>
            <strong>{ui.contextTokens}</strong>
            <span>{help.effect}</span>
            <span>{help.direction}</span>
            <span>
              {profile.baselineLabel}: {help.baseline}
            </span>
          </>
        }
        value={current}
        limits={{ step: 1_024, min: 2_048, max: 131_072 }}
        slider={false}
        onInput={setContext}
      />
      <div class="context-sizes">
        {CONTEXT_SIZES.map((size) => (
          <button
            key={size}
            type="button"
            class={`btn-sm${size === current ? " active" : ""}`}
            onClick={() => {
              setContext(size);
            }}
          >
            {size / 1_024}K
          </button>
        ))}
      </div>
      <p class="muted small">{ui.contextRestartHint}</p>
      {props.trueContextLength > 0 && (
        <p class="small">{allocatedContextText(props.trueContextLength, props.language)}</p>
      )}
    </section>
  );
}
