import { matchLoreEntries } from "../../story";
import type { EffectiveLoreEntry, LoreMatch, ChatMessage, ChatRecord } from "../../records";
import type { InputMode } from "../input-mode";
import { recentMessagesForContext } from "../private-guard";

// The lore a single message touches. A roleplay turn is read by its public view only, so a
// private thought never reveals which lore it named.

export function messageLoreHints(
  chat: Pick<ChatRecord, "mode" | "freeChatSettings">,
  message: ChatMessage,
  entries: readonly EffectiveLoreEntry[],
  mode: InputMode,
  language: string,
): LoreMatch[] {
  if (entries.length === 0 || message.role === "system") return [];
  if (chat.mode === "free") {
    return chat.freeChatSettings.useLorebook ? matchLoreEntries([message], entries, language) : [];
  }
  return matchLoreEntries(recentMessagesForContext([message], mode, language), entries, language);
}
