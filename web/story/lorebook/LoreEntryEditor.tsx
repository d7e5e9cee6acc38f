import type { ComponentChildren } from "preact";
import type { LoreCategory, LoreEntry } from "../../records";
import { LORE_KEYWORDS_MAX_CHARS, LORE_LANGUAGES } from "../lore-records";
import type { LoreBook } from "./lorebook-model";
import { LoreContentField } from "./LoreContentField";
import { LoreLocationBlock } from "./LoreLocationBlock";
import { LORE_TEXTS } from "./lore-texts";

// The selected entry's editor: its kind, language and switch for the open chat, a place's
// location block, then keywords and content. The writing tools add their buttons where shown.

export interface LoreEntryEditorProps {
  readonly book: LoreBook;
  readonly entry: LoreEntry;
  readonly spellcheck: boolean;
  readonly contentTools?: (entry: LoreEntry) => ComponentChildren;
  readonly draftGenerator?: (entry: LoreEntry) => ComponentChildren;
}

/** "mul" and "und" name no one language, so the text is checked in the interface language. */
function textLanguage(entry: LoreEntry, uiLanguage: string): string {
  return entry.language === "mul" || entry.language === "und" ? uiLanguage : entry.language;
}

export function LoreEntryEditor(props: LoreEntryEditorProps) {
  const { book, entry } = props;
  const chatView = book.openChatEntries.value?.find((candidate) => candidate.id === entry.id);
  const effective = chatView ?? entry;
  const isPlace = entry.category === "location";
  const listed = LORE_LANGUAGES.some((language) => language.code === entry.language);
  return (
    <div class="lorebook-editor">
      <div class="lorebook-editor-head">
        <small class="lorebook-kind">
          {isPlace ? LORE_TEXTS.kindLocation : LORE_TEXTS.kindGeneral}
        </small>
        <h3 class="lorebook-editor-name">{entry.name}</h3>
        <span class={`lorebook-chat-state${effective.enabled ? " on" : ""}`}>
          {effective.enabled ? LORE_TEXTS.editorActive : LORE_TEXTS.editorInactive}
        </span>
      </div>
      <div class="two-columns">
        <label class="setting-group">
          <span class="setting-label">{LORE_TEXTS.categoryLabel}</span>
          <select
            class="settings-select"
            value={entry.category}
            onChange={(event) => {
              book.setCategory(entry.id, event.currentTarget.value as LoreCategory);
            }}
          >
            <option value="general">{LORE_TEXTS.categoryGeneral}</option>
            <option value="location">{LORE_TEXTS.categoryLocation}</option>
          </select>
        </label>
        <label class="setting-group">
          <span class="setting-label">{LORE_TEXTS.languageLabel}</span>
          <select
            class="settings-select"
            value={entry.language}
            onChange={(event) => {
              book.setLanguage(entry.id, event.currentTarget.value);
            }}
          >
            {LORE_LANGUAGES.map((language) => (
              <option key={language.code} value={language.code}>
                {language.label}
              </option>
            ))}
            {!listed && <option value={entry.language}>{entry.language}</option>}
          </select>
        </label>
      </div>
      <label class="checkbox-label">
        <input
          type="checkbox"
          checked={effective.enabled}
          disabled={!chatView}
          onChange={(event) => {
            book.setEnabledInOpenChat(entry.id, event.currentTarget.checked);
          }}
        />{" "}
        {LORE_TEXTS.chatScanCheck}
      </label>
      {isPlace && <LoreLocationBlock book={book} entry={effective} />}
      <label class="setting-group">
        <span class="setting-label">{LORE_TEXTS.keywordsLabel}</span>
        <input
          type="text"
          class="settings-select"
          value={entry.keywords}
          maxLength={LORE_KEYWORDS_MAX_CHARS}
          placeholder={LORE_TEXTS.keywordsPlaceholder}
          spellcheck={false}
          onInput={(event) => {
            book.setKeywords(entry.id, event.currentTarget.value);
          }}
        />
      </label>
      <div class="setting-group">
        <div class="lorebook-content-head">
          <label class="setting-label" for="lorebook_content">
            {LORE_TEXTS.contentLabel}
          </label>
          {props.contentTools?.(entry)}
        </div>
        <LoreContentField
          content={entry.content}
          lang={textLanguage(entry, book.language.value)}
          spellcheck={props.spellcheck}
          onContent={(text) => {
            book.setContent(entry.id, text);
          }}
        />
      </div>
      {props.draftGenerator?.(entry)}
    </div>
  );
}
