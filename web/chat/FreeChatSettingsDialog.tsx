import { BASE_STRINGS, localeTag } from "../shell/i18n";
import { pick } from "../shell/languages";
import { chatMenuTexts } from "./chat-menu-texts";
import type { ChatScreensSources } from "./chat-screens-sources";
import {
  type FreeChatSettings,
  FREE_CHAT_BEHAVIORS,
  FREE_CHAT_FORMATTINGS,
  FREE_CHAT_INSTRUCTION_MAX_CHARS,
  FREE_CHAT_LENGTHS,
  FREE_CHAT_STYLES,
} from "../records";
import { freeChatSettingsTexts } from "./free-chat-settings-texts";
import "./chat-list.css";

type ChoiceField = "style" | "length" | "behavior" | "formatting";

const CHOICES: readonly [ChoiceField, readonly string[]][] = [
  ["style", FREE_CHAT_STYLES],
  ["length", FREE_CHAT_LENGTHS],
  ["behavior", FREE_CHAT_BEHAVIORS],
  ["formatting", FREE_CHAT_FORMATTINGS],
];

/** The open free chat's tone; the draft is written to the chat only by saving. */
export function FreeChatSettingsDialog({ sources }: { sources: ChatScreensSources }) {
  const { cells, actions } = sources;
  if (!cells.list.freeChatSettingsOpen.value) return null;
  const language = sources.language.value;
  const ui = pick(BASE_STRINGS, language);
  const texts = freeChatSettingsTexts(language);
  const draft = cells.list.freeChatSettingsDraft.value;
  const change = (fields: Partial<FreeChatSettings>) => {
    cells.list.freeChatSettingsDraft.value = { ...draft, ...fields };
  };
  const save = () => void actions.freeChatSettings.saveFreeChatSettings();
  const numbers = new Intl.NumberFormat(localeTag(language));
  const labels: Record<ChoiceField, string> = {
    style: texts.styleLabel,
    length: texts.lengthLabel,
    behavior: texts.behaviorLabel,
    formatting: texts.formattingLabel,
  };
  return (
    <div class="modal-overlay nested-modal">
      <div
        class="modal-content free-chat-settings-modal fixed-action-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="free_chat_settings_heading"
      >
        <div class="dialog-topbar menu-title-row">
          <h2 id="free_chat_settings_heading">💬 {chatMenuTexts(language).chatSettings}</h2>
          <div class="dialog-header-actions">
            <button type="button" class="btn-send dialog-save-close" onClick={save}>
              {ui.saveClose}
            </button>
          </div>
        </div>
        <div class="dialog-scroll-body">
          <p class="info-note">{texts.introduction}</p>
          <div class="two-columns">
            {CHOICES.map(([field, values]) => (
              <label key={field} class="setting-group">
                <span class="setting-label">{labels[field]}</span>
                <select
                  class="settings-select"
                  name={field}
                  value={draft[field]}
                  onChange={(event) => {
                    change({ [field]: event.currentTarget.value });
                  }}
                >
                  {values.map((value) => (
                    <option key={value} value={value}>
                      {(texts[field] as Record<string, string>)[value]}
                    </option>
                  ))}
                </select>
              </label>
            ))}
          </div>
          <div class="checkbox-card">
            <label>
              <input
                type="checkbox"
                name="useLorebook"
                checked={draft.useLorebook}
                onChange={(event) => {
                  change({ useLorebook: event.currentTarget.checked });
                }}
              />
              {texts.useLorebook}
            </label>
            <small class="muted">{texts.useLorebookHint}</small>
          </div>
          <label class="setting-group">
            <span class="setting-label">{texts.instructionLabel}</span>
            <textarea
              class="edit-textarea short-textarea"
              name="instruction"
              maxLength={FREE_CHAT_INSTRUCTION_MAX_CHARS}
              placeholder={texts.instructionPlaceholder}
              value={draft.instruction}
              onInput={(event) => {
                change({ instruction: event.currentTarget.value });
              }}
            />
            <small class="free-chat-instruction-count muted">
              {`${numbers.format(draft.instruction.length)} / ${numbers.format(FREE_CHAT_INSTRUCTION_MAX_CHARS)}`}
            </small>
          </label>
          <div class="free-chat-settings-actions">
            <button
              type="button"
              class="settings-btn"
              onClick={actions.freeChatSettings.closeFreeChatSettings}
            >
              {ui.cancel}
            </button>
            <button type="button" class="btn-send" onClick={save}>
              {ui.saveClose}
            </button>
          </div>
        </div>
      </div>
    </div>
  );
}
