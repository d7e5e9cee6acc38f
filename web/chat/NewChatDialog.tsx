import { useEffect, useRef } from "preact/hooks";
import { BASE_STRINGS } from "../shell/i18n";
import { pick } from "../shell/languages";
import { NEW_CHAT_TITLE_MAX_CHARS } from "./chat-list-actions";
import { profileNameOf } from "./chat-list-model";
import { chatMenuTexts } from "./chat-menu-texts";
import type { ChatScreensSources } from "./chat-screens-sources";
import "./chat-list.css";

/** Who the new chat is for: the free chat's line, or "player plays with partner". */
function selectionLine(sources: ChatScreensSources, language: string): string {
  if (sources.activeChatContext.value === "free") return chatMenuTexts(language).newFreeChatIntro;
  const player = profileNameOf(sources.players.value, sources.activePlayerId.value);
  const partner =
    sources.activeChatContext.value === "group"
      ? profileNameOf(sources.groups.value, sources.activeGroupId.value)
      : profileNameOf(sources.characters.value, sources.activeCharacterId.value);
  return `${player} ${pick(BASE_STRINGS, language).playsWith} ${partner}`;
}

/** Asks for the new chat's title; Enter confirms. */
export function NewChatDialog({ sources }: { sources: ChatScreensSources }) {
  const { cells, actions } = sources;
  const open = cells.list.newChatDialogOpen.value;
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (!open) return;
    field.current?.focus();
    field.current?.select();
  }, [open]);
  if (!open) return null;
  const language = sources.language.value;
  const ui = pick(BASE_STRINGS, language);
  return (
    <div class="modal-overlay nested-modal">
      <div
        class="modal-content new-chat-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="new_chat_heading"
      >
        <h2 id="new_chat_heading">{ui.newChat}</h2>
        <p class="muted">{selectionLine(sources, language)}</p>
        <label class="setting-label" for="new_chat_title">
          {ui.askChatName}
        </label>
        <input
          ref={field}
          id="new_chat_title"
          class="new-chat-title"
          type="text"
          maxLength={NEW_CHAT_TITLE_MAX_CHARS}
          value={cells.list.newChatTitle.value}
          onInput={(event) => {
            cells.list.newChatTitle.value = event.currentTarget.value;
          }}
          onKeyDown={(event) => {
            if (event.key !== "Enter" || event.isComposing) return;
            event.preventDefault();
            actions.list.confirmNewChat();
          }}
        />
        <div class="new-chat-actions">
          <button type="button" class="settings-btn" onClick={actions.list.cancelNewChat}>
            {ui.cancel}
          </button>
          <button type="button" class="btn-send" onClick={actions.list.confirmNewChat}>
            {ui.btnNew}
          </button>
        </div>
      </div>
    </div>
  );
}
