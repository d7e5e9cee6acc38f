import type { Signal } from "@preact/signals";
import type { AiTaskSlot } from "../../ai";
import { AiTaskProgress } from "../../ai/workspaces";
import type { BaseStrings } from "../../shell/i18n";
import type { SdSettings } from "../services/service-settings";
import { isRemoteServiceUrl } from "../services/service-policy";
import type { ImageJob } from "./image-job";
import { ImageJobProgress } from "./ImageJobProgress";
import type { ImagePromptTools } from "./image-prompt-tools";
import { PromptTranslatorLayer } from "./PromptTranslatorLayer";
import "./pictures.css";

export interface ImageDialogProps {
  job: ImageJob;
  prompts: ImagePromptTools;
  slot: AiTaskSlot;
  settings: Signal<SdSettings>;
  ui: BaseStrings;
  language: string;
  /** The outside-service hint shown under a remote address. */
  remoteHint: string;
  /** KoboldCpp is ready: the translator warns while it is not. */
  koboldReady: boolean;
  spellcheck: boolean;
  openHelp: () => void;
  openWaitingGames: () => void;
}

type TextField = "url" | "model" | "prompt" | "negative_prompt";
type NumberField = "width" | "height" | "steps";

/** The picture dialog: the picture settings, the job's error and memory lines, and its buttons. */
export function ImageDialog(props: ImageDialogProps) {
  const { job, prompts, settings, ui, remoteHint, openHelp } = props;
  if (!job.imageDialogOpen.value) return null;
  const values = settings.value;
  const running = job.isImageGenerating.value;
  const releasing = job.comfyMemoryState.value === "releasing";
  const autoPrompting = prompts.isAutoPrompting.value;
  const translating = prompts.isTranslatingImagePrompt.value;
  const fieldsLocked = running || autoPrompting;
  const promptWorkRuns = running || autoPrompting || translating;
  const setText = (field: TextField, value: string) => {
    settings.value = { ...settings.peek(), [field]: value };
    if (field === "prompt" || field === "negative_prompt") job.imageError.value = "";
  };
  // Typed numbers are kept as typed; the job and the next load bring them into range.
  const setNumber = (field: NumberField, value: string) => {
    settings.value = { ...settings.peek(), [field]: Number(value) };
  };
  const memoryState = job.comfyMemoryState.value;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content responsive-wide-modal fixed-action-dialog image-dialog"
        role="dialog"
        aria-modal="true"
      >
        <div class="dialog-topbar menu-title-row">
          <h2>{ui.sdTitle}</h2>
          <div class="dialog-header-actions">
            <button
              type="button"
              class="context-help-button"
              disabled={promptWorkRuns}
              onClick={openHelp}
            >
              {ui.helpTopic}
            </button>
          </div>
        </div>
        <div class="dialog-scroll-body">
          <p class="muted image-dialog-intro">{ui.sdDesc}</p>
          <AiTaskProgress
            slot={props.slot}
            kinds={["image-auto-prompt"]}
            language={props.language}
            onPlay={props.openWaitingGames}
          />
          <ImageJobProgress job={job} language={props.language} onPlay={props.openWaitingGames} />
          <p class="notice image-unload-hint">{ui.sdAutoUnloadHint}</p>
          <div class="two-columns">
            <div class="image-field-stack">
              <label class="setting-group image-field">
                <span class="setting-label">{ui.apiUrl}</span>
                <input
                  type="text"
                  class="settings-select"
                  spellcheck={false}
                  disabled={fieldsLocked}
                  value={values.url}
                  onInput={(event) => {
                    setText("url", event.currentTarget.value);
                  }}
                />
              </label>
              {isRemoteServiceUrl(values.url) && (
                <p class="notice warning service-hint">⚠️ {remoteHint}</p>
              )}
            </div>
            <label class="setting-group image-field">
              <span class="setting-label">{ui.ckptName}</span>
              <input
                type="text"
                class="settings-select"
                spellcheck={false}
                disabled={fieldsLocked}
                placeholder="z.B. juggernautXL_v8Rundiffusion.safetensors"
                value={values.model}
                onInput={(event) => {
                  setText("model", event.currentTarget.value);
                }}
              />
            </label>
          </div>
          <div class="image-field-stack">
            <div class="menu-title-row image-prompt-head">
              <span class="setting-label">{ui.prompt}</span>
              <div class="dialog-header-actions image-prompt-actions">
                <button
                  type="button"
                  class="settings-btn compact blue"
                  disabled={promptWorkRuns}
                  onClick={prompts.openPromptTranslator}
                >
                  {ui.translatePromptBtn}
                </button>
                <button
                  type="button"
                  class="settings-btn compact accent"
                  disabled={promptWorkRuns}
                  onClick={() => void prompts.generateImagePromptFromChat()}
                >
                  {autoPrompting ? ui.analyzing : ui.autoPrompt}
                </button>
              </div>
            </div>
            <label>
              <span class="visually-hidden">{ui.prompt}</span>
              <textarea
                class="edit-textarea first-message-textarea"
                lang="en"
                spellcheck={false}
                disabled={fieldsLocked}
                value={values.prompt}
                onInput={(event) => {
                  setText("prompt", event.currentTarget.value);
                }}
              />
            </label>
          </div>
          <label class="setting-group image-field">
            <span class="setting-label">{ui.negPrompt}</span>
            <textarea
              class="edit-textarea short-textarea"
              lang="en"
              spellcheck={false}
              disabled={fieldsLocked}
              value={values.negative_prompt}
              onInput={(event) => {
                setText("negative_prompt", event.currentTarget.value);
              }}
            />
          </label>
          <div class="three-columns image-size-row">
            {(
              [
                ["width", ui.width, 64, 256, 2048],
                ["height", ui.height, 64, 256, 2048],
                ["steps", ui.steps, 1, 1, 100],
              ] as const
            ).map(([field, label, step, min, max]) => (
              <label key={field} class="setting-group image-field">
                <span class="setting-label">{label}</span>
                <input
                  type="number"
                  class="number-input"
                  step={step}
                  min={min}
                  max={max}
                  disabled={fieldsLocked}
                  value={values[field]}
                  onInput={(event) => {
                    setNumber(field, event.currentTarget.value);
                  }}
                />
              </label>
            ))}
          </div>
          {job.imageError.value !== "" && (
            <p class="notice error image-error" role="alert">
              {job.imageError.value}
            </p>
          )}
          {job.comfyMemoryText.value !== "" && (
            <p
              class={`notice comfy-memory comfy-memory-${memoryState}`}
              role={memoryState === "failed" ? "alert" : "status"}
            >
              {job.comfyMemoryText.value}
            </p>
          )}
        </div>
        <div class="dialog-actions">
          <button
            type="button"
            class="settings-btn"
            disabled={running || autoPrompting || releasing}
            onClick={() => {
              job.imageDialogOpen.value = false;
            }}
          >
            {ui.cancel}
          </button>
          <button
            type="button"
            class="btn-send"
            disabled={running || autoPrompting || releasing}
            onClick={() => void job.generateSceneImage()}
          >
            {releasing ? ui.sdUnloadRunning : running ? ui.genWait : ui.genBtn}
          </button>
        </div>
        <PromptTranslatorLayer
          prompts={prompts}
          ui={ui}
          language={props.language}
          slot={props.slot}
          koboldReady={props.koboldReady}
          spellcheck={props.spellcheck}
          openWaitingGames={props.openWaitingGames}
        />
      </div>
    </div>
  );
}
