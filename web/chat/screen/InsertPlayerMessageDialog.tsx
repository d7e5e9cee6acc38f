import { messageSender, senderForSelection } from "../chat-senders";
import type { ChatMessage } from "../../records";
import type { ChatScreen } from "./chat-screen-model";
import { insertPositionText, isAtEnd } from "./insert-position";
import { INSERT_TEXT_MAX_CHARS } from "./player-insert";
import { chatScreenTexts } from "./screen-texts";
import { selectedChoice, senderChoices, senderHint } from "./sender-choices";

// Writing a player turn into any place of a chat after the fact.

export function InsertPlayerMessageDialog({ screen }: { screen: ChatScreen }) {
  const { deps, insert } = screen;
  const { sources, cells, characters } = deps;
  const chat = insert.dialogChat();
  if (!cells.insertPlayerMessageOpen.value || !chat) return null;
  const language = sources.language.value;
  const ui = sources.uiStrings.value;
  const texts = chatScreenTexts(language);
  const directory = sources.directory.value;
  const roleplay = chat.mode !== "free";
  const choice = selectedChoice(chat, insert.selection.value, directory, ui);
  const nameOf = (message: ChatMessage) =>
    message.role === "ai"
      ? (characters.value.find((profile) => profile.id === message.charId)?.name ?? "KI")
      : messageSender(chat, message, directory, language).name;
  const position = insert.afterIndex.value;
  const blank = insert.text.value.trim() === "";
  return (
    <div class="modal-overlay nested-modal proofreader-overlay">
      <div
        class="modal-content large-modal player-message-insert-modal"
        role="dialog"
        aria-modal="true"
        aria-labelledby="insert-player-title"
      >
        <h2 id="insert-player-title">{ui.insertPlayerTitle}</h2>
        <p class="insert-sender-name">
          {senderForSelection(chat, insert.selection.value, directory, language).name}
        </p>
        <p class="muted">{ui.insertPlayerDesc}</p>
        <p class="insert-position">{insertPositionText(position, chat.messages, nameOf, ui)}</p>
        {!isAtEnd(position, chat.messages.length) && (
          <p class="notice warning">{ui.insertPlayerTimelineWarning}</p>
        )}
        {roleplay && (
          <div class="insert-sender-choice">
            {senderChoices(chat, directory, ui).map((option) => (
              <button
                key={option.selection}
                type="button"
                class={`btn-sm${option.selection === choice.selection ? " accent" : ""}`}
                onClick={() => {
                  insert.selection.value = option.selection;
                }}
              >
                {option.selection === choice.selection ? `✓ ${option.label}` : option.label}
              </button>
            ))}
            <p class="muted small">{senderHint(choice.kind, ui)}</p>
          </div>
        )}
        <textarea
          class="edit-textarea"
          lang={language}
          spellcheck={cells.spellcheckEnabled.value}
          maxLength={INSERT_TEXT_MAX_CHARS}
          placeholder={ui.insertPlayerPlaceholder}
          value={insert.text.value}
          onInput={(event) => {
            insert.setText(event.currentTarget.value);
          }}
        />
        <p class="insert-counter muted small">
          {insert.text.value.length} / {INSERT_TEXT_MAX_CHARS}
        </p>
        {insert.error.value && (
          <p class="insert-error" role="alert">
            {insert.error.value}
          </p>
        )}
        <div class="dialog-buttons">
          <button type="button" class="btn-sm" onClick={insert.closeInsertPlayerMessage}>
            {texts.cancel}
          </button>
          <button
            type="button"
            class="btn-sm"
            disabled={blank}
            onClick={() => void insert.insertPlayerMessage(false)}
          >
            {ui.insertPlayerOnly}
          </button>
          <button
            type="button"
            class="btn-sm accent"
            disabled={!insert.canRequestReply()}
            onClick={() => void insert.insertPlayerMessage(true)}
          >
            {ui.insertPlayerAndReply}
          </button>
        </div>
      </div>
    </div>
  );
}
