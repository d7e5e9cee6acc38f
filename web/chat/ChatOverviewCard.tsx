import { localeTag } from "../shell/i18n";
import { type ChatOverviewEntry, lastActivityText } from "./chat-overview";
import { chatOverviewTexts } from "./chat-overview-texts";

export interface ChatOverviewCardProps {
  entry: ChatOverviewEntry;
  language: string;
  isOpen: boolean;
  onOpen: (chatId: string) => void;
}

function typeBadge(entry: ChatOverviewEntry, language: string): string {
  const texts = chatOverviewTexts(language);
  if (entry.mode === "free") return texts.free;
  return entry.isGroup ? texts.group : texts.single;
}

/** One chat of the overview; a click opens it. */
export function ChatOverviewCard({ entry, language, isOpen, onOpen }: ChatOverviewCardProps) {
  const texts = chatOverviewTexts(language);
  const count = new Intl.NumberFormat(localeTag(language)).format(entry.messageCount);
  return (
    <li>
      <button
        type="button"
        class={isOpen ? "chat-overview-card active" : "chat-overview-card"}
        title={texts.openChat}
        aria-current={isOpen}
        onClick={() => {
          onOpen(entry.chatId);
        }}
      >
        <span class="chat-overview-card-head">
          <strong class="chat-overview-card-title">{entry.title}</strong>
          <span class="chat-overview-badge">{typeBadge(entry, language)}</span>
        </span>
        <span class="chat-overview-sides">
          {entry.playerName} ↔ {entry.partnerName}
        </span>
        <span class="chat-overview-meta">
          {`${texts.last}: ${lastActivityText(entry, language, texts.noMessageYet)} · ${count} ${texts.messages}`}
        </span>
        <span class="chat-overview-model">
          {`🧠 ${texts.modelUsed}: ${entry.modelName || texts.modelNotStored}`}
        </span>
        {entry.preview !== "" && <span class="chat-overview-preview">{entry.preview}</span>}
      </button>
    </li>
  );
}
