import type { RefObject } from "preact";
import { useEffect, useRef } from "preact/hooks";
import { localeTag } from "../shell/i18n";
import { chatOverviewTexts } from "./chat-overview-texts";
import { ChatOverviewControls } from "./ChatOverviewControls";
import type { ChatScreensSources } from "./chat-screens-sources";
import { ChatOverviewCard } from "./ChatOverviewCard";
import "./chat-list.css";

/** All chats, or those of the selected profile, as cards to search, filter, sort and open. */
export function ChatOverviewDialog({ sources }: { sources: ChatScreensSources }) {
  const { cells, actions } = sources;
  const list = cells.list;
  const open = list.overviewOpen.value;
  const dialog = useRef<HTMLDialogElement>(null);
  const search = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const element = dialog.current;
    if (!element) return;
    if (open && !element.open) {
      element.showModal();
      search.current?.focus();
    } else if (!open && element.open) element.close();
  }, [open]);
  return (
    <dialog
      ref={dialog}
      class="modal-content chat-overview-dialog fixed-action-dialog"
      aria-labelledby="chat_overview_heading"
      onCancel={(event) => {
        // Escape goes through the page's one Escape order, which closes the overview.
        event.preventDefault();
        actions.overview.closeChatOverview();
      }}
    >
      {open && <ChatOverviewContent sources={sources} searchField={search} />}
    </dialog>
  );
}

/**
 * The open overview. The closed dialog shows none of it, so its figures, and the number format
 * that writes them (costly to make at start-up), wait until it opens.
 */
function ChatOverviewContent({
  sources,
  searchField,
}: {
  sources: ChatScreensSources;
  searchField: RefObject<HTMLInputElement>;
}) {
  const { cells, views, actions } = sources;
  const list = cells.list;
  const language = sources.language.value;
  const texts = chatOverviewTexts(language);
  const numbers = new Intl.NumberFormat(localeTag(language));
  const total = numbers.format(views.scopeEntries.value.length);
  const shown = views.shownEntries.value;
  const openChatId = views.openChat.value?.id;
  return (
    <>
      <div class="dialog-topbar menu-title-row">
        <h2 id="chat_overview_heading">🗂️ {views.overviewTitle.value}</h2>
        <span class="chat-overview-total">{`${total} ${texts.chatsInTotal}`}</span>
        <div class="dialog-header-actions">
          <button type="button" class="settings-btn" onClick={actions.overview.closeChatOverview}>
            {texts.close}
          </button>
        </div>
      </div>
      <div class="dialog-scroll-body">
        <p class="muted">{texts.onlyWithPlayerMessage}</p>
        <ChatOverviewControls cells={list} language={language} searchField={searchField} />
        <p class="chat-overview-count">
          {`${numbers.format(shown.length)} / ${total} ${texts.chatsInTotal}`}
        </p>
        {shown.length === 0 ? (
          <p class="muted chat-overview-empty">{texts.noMatches}</p>
        ) : (
          <ul class="chat-overview-cards">
            {shown.map((entry) => (
              <ChatOverviewCard
                key={entry.chatId}
                entry={entry}
                language={language}
                isOpen={entry.chatId === openChatId}
                onOpen={actions.overview.openChatFromOverview}
              />
            ))}
          </ul>
        )}
      </div>
    </>
  );
}
