// The roleplay excerpt the automatic picture prompt is written from: the chat's last three
// messages as "{speaker}: {text}" lines, with the player's private text left out.
import {
  messageSender,
  visibleMessageText,
  type InputMode,
  type PlayerDirectory,
} from "../../chat";
import {
  stripMarkers,
  type CharacterProfile,
  type ChatMessage,
  type ChatRecord,
} from "../../records";

export const EXCERPT_MESSAGES = 3;
const UNKNOWN_CHARACTER = "KI";

export interface ExcerptSources {
  characters: readonly CharacterProfile[];
  directory: PlayerDirectory;
  /** The selected player's name, "Spieler" when there is none. */
  activePlayerName: string;
  inputMode: InputMode;
  language: string;
}

function speakerOf(chat: ChatRecord, message: ChatMessage, sources: ExcerptSources): string {
  if (message.role === "user") {
    const sender = messageSender(chat, message, sources.directory, sources.language);
    return sender.name.trim() === "" ? sources.activePlayerName : sender.name;
  }
  const character = sources.characters.find((profile) => profile.id === message.charId);
  return character?.name ?? UNKNOWN_CHARACTER;
}

function textOf(chat: ChatRecord, message: ChatMessage, sources: ExcerptSources): string {
  if (message.role === "user" && chat.mode !== "free") {
    return visibleMessageText(message.content, message, sources.inputMode);
  }
  return stripMarkers(message.content);
}

export function chatExcerpt(chat: ChatRecord, sources: ExcerptSources): string {
  return chat.messages
    .slice(-EXCERPT_MESSAGES)
    .map((message) => `${speakerOf(chat, message, sources)}: ${textOf(chat, message, sources)}`)
    .join("\n");
}
