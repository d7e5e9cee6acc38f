import type { ComponentChildren } from "preact";
import { memo } from "preact/compat";
import { useRef } from "preact/hooks";
import type { LoreEntry } from "../../records";
import type { LoreBook } from "./lorebook-model";
import { LORE_TEXTS, rowSwitchTitle } from "./lore-texts";
import { useRowWindow } from "./use-row-window";

// The left column: the count, the selection list, the entry buttons and the rows, each with
// its switch for the open chat. Only the rows in view (and a few around them) are drawn.

export interface LoreEntryListProps {
  readonly book: LoreBook;
  readonly entryFileActions?: ComponentChildren;
  readonly entryUploadButton?: (entry: LoreEntry) => ComponentChildren;
}

export function LoreEntryList({ book, entryFileActions, entryUploadButton }: LoreEntryListProps) {
  const entries = book.lorebook.value;
  const selectedId = book.activeLoreId.value;
  const chatEntries = book.openChatEntries.value;
  const enabledInChat = new Map(chatEntries?.map((entry) => [entry.id, entry.enabled]));
  const paneRef = useRef<HTMLDivElement>(null);
  const rows = useRowWindow(paneRef, entries.length);
  return (
    <div class="lorebook-list-pane" ref={paneRef}>
      <h3 class="lorebook-list-heading">
        {LORE_TEXTS.entriesHeading} <span class="lorebook-count">{entries.length}</span>
      </h3>
      <select
        class="settings-select lorebook-select"
        aria-label={LORE_TEXTS.entriesHeading}
        value={selectedId}
        disabled={entries.length === 0}
        onChange={(event) => {
          book.selectLoreEntry(event.currentTarget.value);
        }}
      >
        {entries.length === 0 ? (
          <option value="">{LORE_TEXTS.emptyOption}</option>
        ) : (
          entries.map((entry) => (
            <option key={entry.id} value={entry.id}>
              {entry.name}
            </option>
          ))
        )}
      </select>
      <div class="lorebook-entry-buttons">
        <button type="button" class="btn-sm" onClick={() => void book.createLoreEntry()}>
          {LORE_TEXTS.newEntry}
        </button>
        <button
          type="button"
          class="btn-sm"
          disabled={!book.selectedEntry.value}
          onClick={() => void book.renameLoreEntry()}
        >
          {LORE_TEXTS.renameEntry}
        </button>
        <button
          type="button"
          class="btn-sm btn-danger-text"
          disabled={!book.selectedEntry.value}
          onClick={() => void book.deleteLoreEntry()}
        >
          {LORE_TEXTS.deleteEntry}
        </button>
        {entryFileActions}
      </div>
      {entries.length === 0 ? (
        <p class="muted lorebook-no-entries">{LORE_TEXTS.noEntries}</p>
      ) : (
        <ul
          class="lorebook-rows"
          ref={rows.listRef}
          style={{ paddingTop: `${rows.paddingTop}px`, paddingBottom: `${rows.paddingBottom}px` }}
        >
          {entries.slice(rows.start, rows.end).map((entry) => (
            <LoreRow
              key={entry.id}
              book={book}
              entry={entry}
              selected={entry.id === selectedId}
              enabled={chatEntries ? (enabledInChat.get(entry.id) ?? entry.enabled) : entry.enabled}
              hasChat={chatEntries !== null}
              uploadButton={entryUploadButton}
            />
          ))}
        </ul>
      )}
    </div>
  );
}

interface LoreRowProps {
  readonly book: LoreBook;
  readonly entry: LoreEntry;
  readonly selected: boolean;
  readonly enabled: boolean;
  readonly hasChat: boolean;
  readonly uploadButton: ((entry: LoreEntry) => ComponentChildren) | undefined;
}

/** A row draws again only when its entry, selection or switch changed: typing in one entry's
 * text must not redraw a thousand others. */
const LoreRow = memo(function LoreRow(props: LoreRowProps) {
  const { book, entry, selected, enabled, hasChat, uploadButton } = props;
  return (
    <li class={`lorebook-row${selected ? " selected" : ""}`}>
      <button
        type="button"
        class="lorebook-row-name"
        title={entry.name}
        aria-current={selected}
        onClick={() => {
          book.selectLoreEntry(entry.id);
        }}
      >
        <span aria-hidden="true">{entry.category === "location" ? "📍" : "📖"}</span>{" "}
        <span class="lorebook-row-label">{entry.name}</span>
      </button>
      <button
        type="button"
        role="switch"
        aria-checked={enabled}
        class={`lorebook-row-switch${enabled ? " on" : ""}`}
        disabled={!hasChat}
        title={rowSwitchTitle(enabled)}
        onClick={() => {
          book.setEnabledInOpenChat(entry.id, !enabled);
        }}
      >
        {enabled ? LORE_TEXTS.rowActive : LORE_TEXTS.rowInactive}
      </button>
      {uploadButton?.(entry)}
    </li>
  );
});
