import { pick } from "../shell/languages";
import { FREE_CHAT_PARTNER } from "./chat-senders";
import type { ChatRecord } from "../records";
import type { PromptProfiles, ReplyRequest } from "./prompt-sources";

// The name the progress display shows while a reply is written, known before the prompt is.

const UNKNOWN_SPEAKER = "KI";

export function generationLabel(
  chat: ChatRecord,
  request: ReplyRequest,
  profiles: PromptProfiles,
  language: string,
): string {
  if (chat.mode === "free") return pick(FREE_CHAT_PARTNER, language);
  const messageAt = (index: number | undefined) =>
    index === undefined ? undefined : chat.messages[index];
  const chatCharacter = chat.isGroup
    ? profiles.groups.find((group) => group.id === chat.groupId)?.charIds[0]
    : chat.charId;
  const id = [
    messageAt(request.continueIndex)?.charId,
    messageAt(request.regenerateIndex)?.charId,
    request.characterId,
    chatCharacter,
    profiles.activeCharacterId,
  ].find((candidate) => candidate !== undefined && candidate !== null && candidate !== "");
  return profiles.characters.find((character) => character.id === id)?.name ?? UNKNOWN_SPEAKER;
}
