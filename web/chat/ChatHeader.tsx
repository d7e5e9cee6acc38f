import { BASE_STRINGS } from "../shell/i18n";
import { pick } from "../shell/languages";
import { branchManagerTexts } from "./branch-manager-texts";
import { branchTexts } from "./branch-texts";
import { chatMenuTexts } from "./chat-menu-texts";
import type { ChatScreensSources } from "./chat-screens-sources";
import { chatParticipants } from "./chat-senders";
import "./chat-list.css";

const CHAT_MENU = "chat";

/**
 * The open chat's title and sides, the list of the selection's chats and the chat's actions:
 * the content of the chat area's header, between its panel toggles.
 */
export function ChatHeader({ sources }: { sources: ChatScreensSources }) {
  const { views, actions, openSelectionMenu } = sources;
  const language = sources.language.value;
  const ui = pick(BASE_STRINGS, language);
  const menuTexts = chatMenuTexts(language);
  const chat = views.openChat.value;
  const free = sources.activeChatContext.value === "free";
  const defaultTitle = free ? menuTexts.freeChatTitle : ui.newChatDefault;
  const sides = chatParticipants(
    chat,
    {
      players: sources.players.value,
      characters: sources.characters.value,
      groups: sources.groups.value,
    },
    language,
  );
  const menuOpen = openSelectionMenu.value === CHAT_MENU;
  const branchesTitle = branchTexts(language).branchesAndCheckpoints;
  return (
    <div class="chat-header-content">
      <div class="chat-header-choice">
        <button
          type="button"
          class="chat-header-title"
          aria-expanded={menuOpen}
          onClick={sources.toggleChatMenu}
        >
          <strong>{chat?.title ?? defaultTitle}</strong>
          {chat && (
            <small>
              {sides.playerName} ↔ {sides.partnerName}
            </small>
          )}
        </button>
        {menuOpen && (
          <ul class="chat-header-menu">
            {views.contextChats.value.map((entry) => (
              <li key={entry.id}>
                <button
                  type="button"
                  aria-current={entry.id === chat?.id}
                  onClick={() => {
                    actions.list.selectChat(entry.id);
                  }}
                >
                  <span class="chat-header-check" aria-hidden="true">
                    {entry.id === chat?.id ? "✓" : ""}
                  </span>
                  {entry.title}
                </button>
              </li>
            ))}
          </ul>
        )}
      </div>
      <div class="chat-header-actions">
        <button
          type="button"
          class="btn-sm"
          onClick={() => {
            actions.list.createChat([], false);
          }}
        >
          {ui.btnNew}
        </button>
        <button
          type="button"
          class="btn-sm"
          disabled={!chat}
          onClick={() => void actions.edits.renameChat()}
        >
          {ui.btnRename}
        </button>
        <button
          type="button"
          class="btn-sm"
          disabled={!chat}
          title={branchesTitle}
          onClick={actions.branches.openBranchManager}
        >
          {branchManagerTexts(language).branches}
        </button>
        <button
          type="button"
          class="btn-sm"
          disabled={!chat}
          onClick={() => void actions.edits.clearChat()}
        >
          {ui.clearChat}
        </button>
        <button
          type="button"
          class="btn-sm danger-outline"
          disabled={!chat}
          onClick={() => void actions.edits.deleteChat()}
        >
          {ui.btnDelete}
        </button>
        {chat?.mode === "free" && (
          <button
            type="button"
            class="btn-sm"
            title={menuTexts.chatSettings}
            aria-label={menuTexts.chatSettings}
            onClick={actions.freeChatSettings.openFreeChatSettings}
          >
            ⚙️
          </button>
        )}
      </div>
    </div>
  );
}
