import type { RefObject } from "preact";
import type { ChatViewCells } from "./chat-list-model";
import {
  OVERVIEW_SEARCH_MAX_CHARS,
  OVERVIEW_SORTS,
  OVERVIEW_TYPE_FILTERS,
  type OverviewSort,
  type OverviewTypeFilter,
} from "./chat-overview";
import { chatOverviewTexts, type ChatOverviewTexts } from "./chat-overview-texts";

const TYPE_LABELS: Record<OverviewTypeFilter, keyof ChatOverviewTexts> = {
  all: "allTypes",
  single: "single",
  group: "group",
  free: "free",
};

const SORT_LABELS: Record<OverviewSort, keyof ChatOverviewTexts> = {
  recent: "recent",
  oldest: "oldest",
  title: "byTitle",
  messages: "mostMessages",
};

function isOneOf<T extends string>(choices: readonly T[], value: string): value is T {
  return (choices as readonly string[]).includes(value);
}

export interface ChatOverviewControlsProps {
  cells: ChatViewCells["list"];
  language: string;
  searchField: RefObject<HTMLInputElement>;
}

/** The overview's search field, chat type and order. */
export function ChatOverviewControls({
  cells: list,
  language,
  searchField,
}: ChatOverviewControlsProps) {
  const texts = chatOverviewTexts(language);
  return (
    <div class="chat-overview-controls">
      <label class="setting-group">
        <span class="setting-label">{texts.search}</span>
        <input
          ref={searchField}
          type="search"
          name="chat-overview-search"
          placeholder={texts.search}
          maxLength={OVERVIEW_SEARCH_MAX_CHARS}
          value={list.overviewSearch.value}
          onInput={(event) => {
            list.overviewSearch.value = event.currentTarget.value;
          }}
        />
      </label>
      <label class="setting-group">
        <span class="setting-label">{texts.allTypes}</span>
        <select
          class="settings-select"
          name="chat-overview-type"
          value={list.overviewTypeFilter.value}
          onChange={(event) => {
            const value = event.currentTarget.value;
            if (isOneOf(OVERVIEW_TYPE_FILTERS, value)) list.overviewTypeFilter.value = value;
          }}
        >
          {OVERVIEW_TYPE_FILTERS.map((filter) => (
            <option key={filter} value={filter}>
              {texts[TYPE_LABELS[filter]]}
            </option>
          ))}
        </select>
      </label>
      <label class="setting-group">
        <span class="setting-label">{texts.recent}</span>
        <select
          class="settings-select"
          name="chat-overview-sort"
          value={list.overviewSort.value}
          onChange={(event) => {
            const value = event.currentTarget.value;
            if (isOneOf(OVERVIEW_SORTS, value)) list.overviewSort.value = value;
          }}
        >
          {OVERVIEW_SORTS.map((sort) => (
            <option key={sort} value={sort}>
              {texts[SORT_LABELS[sort]]}
            </option>
          ))}
        </select>
      </label>
    </div>
  );
}
