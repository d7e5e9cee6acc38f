import type { ReadonlySignal } from "@preact/signals";
import { pick } from "../shell/languages";
import type { KoboldStatus } from "./ai-activity";
import type { ChatTemplateState } from "./chat-template-state";
import { chatTemplateStrings } from "./chat-template-strings";
import type { KoboldInspection } from "./kobold-records";
import type { ModelFamily } from "./model-family";
import { START_PROFILE_STRINGS } from "./start-profile-strings";

export interface TemplateStatusSources {
  language: ReadonlySignal<string>;
  koboldStatus: ReadonlySignal<KoboldStatus>;
  loadedModelName: ReadonlySignal<string>;
  detectedModelFamily: ReadonlySignal<ModelFamily>;
  koboldInspection: ReadonlySignal<KoboldInspection | null>;
  templates: Pick<
    ChatTemplateState,
    | "activeChatTemplate"
    | "runningChatTemplate"
    | "runningTemplateFlags"
    | "koboldVersion"
    | "templateRestartNeeded"
    | "templateError"
  >;
}

/** The system monitor's box of the chat template: what is chosen, and what the server runs. */
export function ChatTemplateStatusBlock({ sources }: { sources: TemplateStatusSources }) {
  const language = sources.language.value;
  const strings = chatTemplateStrings(language);
  const { templates } = sources;
  const presetId = sources.detectedModelFamily.value.presetId ?? "roleplay";
  const presetName = pick(START_PROFILE_STRINGS, language).presets[presetId].name;
  const chosen = templates.activeChatTemplate.value;
  const running = templates.runningChatTemplate.value;
  const flags = templates.runningTemplateFlags.value;
  const version = templates.koboldVersion.value || sources.koboldInspection.value?.version || "—";
  const activeText =
    sources.koboldStatus.value !== "ready"
      ? strings.stopped
      : running
        ? `${strings[running.mode]} · ${strings.unverified}`
        : strings.external;
  const error = templates.templateError.value;
  return (
    <section class="monitor-box template-status">
      <h3 class="monitor-label">{strings.title}</h3>
      <p>
        {sources.loadedModelName.value} · {strings.profileName}: {presetName}
      </p>
      <p>
        {strings.settings}: {strings[chosen.mode]}
        {chosen.mode === "manual" && ` · ${chosen.adapterPath}`}
      </p>
      <p>
        {strings.active}: {activeText}
      </p>
      {running && running.adapterPath !== "" && (
        <p>
          {strings.selectedAdapter}: {running.adapterPath}
        </p>
      )}
      <p>
        {strings.jinjaEnabled}: {flags.includes("--jinja") ? "Ja / Yes" : "Nein / No"}
      </p>
      <p>
        {strings.flags}: {flags.length > 0 ? flags.join(" ") : "—"}
      </p>
      <p>
        {strings.version}: {version}
      </p>
      {templates.templateRestartNeeded.value && <p class="monitor-warning">{strings.restart}</p>}
      {error !== "" && (
        <p class="monitor-warning">
          {strings.error}: {error}
        </p>
      )}
    </section>
  );
}
