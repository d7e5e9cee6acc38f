import type { SectionVoices } from "../story";
import type { ChatRecord } from "../records";
import { messageSender } from "./chat-senders";
import type { InputMode } from "./input-mode";
import type { PromptProfiles } from "./prompt-sources";
import { historyLineForModel } from "./turn-views";

// Who speaks in a chat and what of a human turn the story memory may read: the public parts
// only, so strict-mode thoughts never reach a summary.

export function storySectionVoices(
  chat: ChatRecord,
  profiles: Pick<PromptProfiles, "characters" | "players" | "activePlayerId">,
  inputMode: InputMode,
  language: string,
): SectionVoices {
  const directory = { players: profiles.players, activePlayerId: profiles.activePlayerId };
  return {
    userText: (message) => historyLineForModel(message.content, message, inputMode),
    userName: (message) => messageSender(chat, message, directory, language).name,
    characterName: (charId) =>
      profiles.characters.find((character) => character.id === charId)?.name ?? "",
  };
}
