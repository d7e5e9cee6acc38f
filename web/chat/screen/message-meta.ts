import { pick } from "../../shell/languages";
import type { BaseStrings } from "../../shell/i18n";
import { FREE_CHAT_PARTNER, messageSender, type PlayerDirectory } from "../chat-senders";
import type { ChatMessage, ChatRecord, CharacterProfile } from "../../records";

// The head of a message row: who wrote it, which picture stands beside it, and the badge of a
// guest or narrator turn.

export interface MessageMeta {
  readonly name: string;
  /** A picture data URL, or a placeholder character when there is none. */
  readonly avatar: { readonly image: string } | { readonly placeholder: string } | null;
  readonly badge: string;
}

const REPLY_PLACEHOLDER = "🤖";
const NARRATOR_PLACEHOLDER = "📖";
const PLAYER_PLACEHOLDER = "👤";
const MISSING_CHARACTER = "KI";

export interface MetaSources {
  readonly directory: PlayerDirectory;
  readonly characters: readonly CharacterProfile[];
  readonly language: string;
  readonly ui: BaseStrings;
}

const pictureOr = (image: string, placeholder: string) => (image ? { image } : { placeholder });

export function messageMeta(
  chat: Pick<ChatRecord, "mode" | "playerId">,
  message: ChatMessage,
  sources: MetaSources,
): MessageMeta {
  if (message.role === "system") return { name: "", avatar: null, badge: "" };
  if (message.role === "ai") {
    const character = sources.characters.find((profile) => profile.id === message.charId);
    const name =
      chat.mode === "free"
        ? pick(FREE_CHAT_PARTNER, sources.language)
        : (character?.name ?? MISSING_CHARACTER);
    return { name, avatar: pictureOr(character?.avatar ?? "", REPLY_PLACEHOLDER), badge: "" };
  }
  const sender = messageSender(chat, message, sources.directory, sources.language);
  const placeholder = sender.kind === "narrator" ? NARRATOR_PLACEHOLDER : PLAYER_PLACEHOLDER;
  const badge =
    sender.kind === "guest"
      ? sources.ui.messageSenderGuestBadge
      : sender.kind === "narrator"
        ? sources.ui.messageSenderNarrator
        : "";
  return { name: sender.name, avatar: pictureOr(sender.avatar, placeholder), badge };
}
