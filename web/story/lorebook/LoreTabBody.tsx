import { localeTag } from "../../shell/i18n";
import type { LoreBook } from "./lorebook-model";
import { entryCountText, locationCountText, LORE_TEXTS } from "./lore-texts";

// The left panel's lore tab: how many entries and places the lorebook holds, and its door.

export interface LoreTabBodyProps {
  readonly book: LoreBook;
  /** Opens the help at the lorebook's section; without it there is no help button. */
  readonly openHelp?: () => void;
}

export function LoreTabBody({ book, openHelp }: LoreTabBodyProps) {
  const entries = book.lorebook.value;
  const places = entries.filter((entry) => entry.category === "location").length;
  const numbers = new Intl.NumberFormat(localeTag(book.language.value));
  return (
    <div class="profile-tab-body lore-tab-body" role="tabpanel">
      <h3 class="lore-tab-title">{LORE_TEXTS.title}</h3>
      <p class="lore-tab-counts">
        <span>{entryCountText(numbers.format(entries.length), entries.length === 1)}</span>{" "}
        <span>{locationCountText(numbers.format(places))}</span>
      </p>
      <button
        type="button"
        class="settings-btn"
        onClick={() => {
          book.openLoreBook(null);
        }}
      >
        {LORE_TEXTS.openLorebook}
      </button>
      {openHelp && (
        <button type="button" class="btn-sm" onClick={openHelp}>
          {LORE_TEXTS.help}
        </button>
      )}
    </div>
  );
}
