import { matchLoreEntries } from "../../story";
import type { EffectiveLoreEntry, LoreMatch, ChatMessage, ChatRecord } from "../../records";
import type { InputMode } from "../input-mode";
import { recentMessagesForContext } from "../private-guard";

// The lore a single message touches. A roleplay turn is read by its public view only, so a
// private thought never reveals which lore it named.

/** What a message shows of a matched entry: its name and the keyword, never the text. */
export type LoreHint = Omit<LoreMatch, "content">;

export function messageLoreHints(
  chat: Pick<ChatRecord, "mode" | "freeChatSettings">,
  message: ChatMessage,
  entries: readonly EffectiveLoreEntry[],
  mode: InputMode,
  language: string,
): LoreHint[] {
  if (entries.length === 0 || message.role === "system") return [];
  if (chat.mode === "free" && !chat.freeChatSettings.useLorebook) return [];
  const messages =
    chat.mode === "free" ? [message] : recentMessagesForContext([message], mode, language);
  return matchLoreEntries(messages, entries, language).map(
    ({ entryId, entryName, keyword, category }) => ({ entryId, entryName, keyword, category }),
  );
}

/** Whether the entry's hints can differ: its text counts only as far as being empty or not. */
function sameForHints(a: EffectiveLoreEntry, b: EffectiveLoreEntry): boolean {
  return (
    a === b ||
    (a.id === b.id &&
      a.name === b.name &&
      a.keywords === b.keywords &&
      a.category === b.category &&
      a.enabled === b.enabled &&
      (a.content.trim() === "") === (b.content.trim() === ""))
  );
}

/**
 * The entries the messages' hints are matched against: the previous list while no entry changed
 * in what the hints depend on, so typing an entry's text does not match every message again.
 */
export function entriesForHints(
  previous: readonly EffectiveLoreEntry[],
  next: readonly EffectiveLoreEntry[],
): readonly EffectiveLoreEntry[] {
  if (previous === next) return previous;
  if (previous.length !== next.length) return next;
  return next.every((entry, index) => sameForHints(previous[index] as EffectiveLoreEntry, entry))
    ? previous
    : next;
}
