import type { ComponentChildren } from "preact";
import type { AiTaskSlot } from "../../ai";
import { AiTaskProgress } from "../../ai/workspaces";
import type { LoreEntry } from "../../records";
import type { LoreBook } from "./lorebook-model";
import { LoreEntryEditor } from "./LoreEntryEditor";
import { LoreEntryList } from "./LoreEntryList";
import { LORE_TEXTS } from "./lore-texts";
import "./lorebook.css";

// The lorebook window. Other features fill its slots; an empty slot shows nothing.

export interface LoreBookSlots {
  /** After "🗑️ Löschen": the entry file buttons and the online catalogue's button. */
  readonly entryFileActions?: ComponentChildren;
  /** At the end of an entry's row: its upload button. */
  readonly entryUploadButton?: (entry: LoreEntry) => ComponentChildren;
  /** Instead of the editor while the online view is open (`loreWebOpen`). */
  readonly onlineArea?: ComponentChildren;
  /** Beside the content's label: the proofreading button. */
  readonly contentTools?: (entry: LoreEntry) => ComponentChildren;
  /** Below the content: the draft generator's toggle, its panel and its preview card. */
  readonly draftGenerator?: (entry: LoreEntry) => ComponentChildren;
}

export interface LoreBookWorkspaceProps {
  readonly book: LoreBook;
  readonly aiTasks: AiTaskSlot;
  readonly saveCloseLabel: string;
  readonly spellcheck: boolean;
  readonly onPlay?: () => void;
  /** Opens the help at the lorebook's section; without it there is no help button. */
  readonly openHelp?: () => void;
  readonly slots?: LoreBookSlots;
}

export function LoreBookWorkspace(props: LoreBookWorkspaceProps) {
  const { book, slots = {} } = props;
  if (!book.loreBookOpen.value) return null;
  const entry = book.selectedEntry.value;
  const showOnline = book.loreWebOpen.value && slots.onlineArea !== undefined;
  return (
    <div class="lorebook-overlay">
      <div
        class="modal-content lorebook-window fixed-action-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="lorebook_heading"
      >
        <div class="dialog-topbar menu-title-row">
          <div>
            <h2 id="lorebook_heading">{LORE_TEXTS.title}</h2>
            <small class="muted">{LORE_TEXTS.subtitle}</small>
          </div>
          <div class="dialog-header-actions">
            {props.openHelp && (
              <button type="button" class="context-help-button" onClick={props.openHelp}>
                {LORE_TEXTS.help}
              </button>
            )}
            <button
              type="button"
              class="btn-send dialog-save-close"
              disabled={!book.canClose.value}
              onClick={() => void book.closeLoreBook()}
            >
              {props.saveCloseLabel}
            </button>
          </div>
        </div>
        <div class="lorebook-body">
          <LoreEntryList
            book={book}
            entryFileActions={slots.entryFileActions}
            entryUploadButton={slots.entryUploadButton}
          />
          <div class="lorebook-editor-pane">
            <AiTaskProgress
              slot={props.aiTasks}
              kinds={["lore-draft"]}
              language={book.language.value}
              onPlay={props.onPlay}
            />
            {showOnline ? (
              slots.onlineArea
            ) : entry ? (
              <LoreEntryEditor
                key={entry.id}
                book={book}
                entry={entry}
                spellcheck={props.spellcheck}
                contentTools={slots.contentTools}
                draftGenerator={slots.draftGenerator}
              />
            ) : (
              <p class="muted lorebook-empty">{LORE_TEXTS.emptyLorebook}</p>
            )}
          </div>
        </div>
        <p class="lorebook-footer muted">{LORE_TEXTS.autoSaved}</p>
      </div>
    </div>
  );
}
