import { fillPlaceholders } from "../../shell/i18n";
import type { ChatRecord } from "../../records";
import type { ChatScreen } from "./chat-screen-model";
import { chatScreenTexts } from "./screen-texts";

// What an empty chat shows instead of messages: how to begin, by the kind of chat.

export function EmptyChatView({ screen, chat }: { screen: ChatScreen; chat: ChatRecord }) {
  const { sources, characters, controls, records, replies, ai } = screen.deps;
  const ui = sources.uiStrings.value;
  const texts = chatScreenTexts(sources.language.value);
  if (chat.mode === "free") {
    return (
      <div class="empty-chat free">
        <span class="empty-chat-icon">💬</span>
        <p>{texts.freeChatEmpty}</p>
        <button type="button" class="btn-sm" onClick={screen.focusInputSoon}>
          {texts.freePlaceholder}
        </button>
      </div>
    );
  }
  if (chat.isGroup) {
    const members = controls.groupReply.members.value;
    return (
      <div class="empty-chat group">
        <p>{ui.groupStarts}</p>
        <div class="empty-chat-members">
          {members.map((member) => (
            <button
              key={member.id}
              type="button"
              class="btn-sm accent"
              disabled={ai.session.isGenerating.value}
              onClick={() => void replies.generateChatReply(member.id, chat.id)}
            >
              {fillPlaceholders(ui.letReply, { name: member.name })}
            </button>
          ))}
        </div>
        <p class="muted small">{ui.groupStartsHint}</p>
      </div>
    );
  }
  const character = characters.value.find((profile) => profile.id === chat.charId);
  return (
    <div class="empty-chat single">
      <span class="empty-chat-icon">👋</span>
      <p>{ui.chatEmpty}</p>
      {character && character.first_message.trim() !== "" ? (
        <button type="button" class="btn-sm accent" onClick={records.insertFirstMessage}>
          {fillPlaceholders(ui.insertFirst, { name: character.name })}
        </button>
      ) : (
        <p class="muted small">{ui.insertFirstHint}</p>
      )}
    </div>
  );
}
