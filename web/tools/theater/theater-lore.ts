// World knowledge for the stage: lore entries whose keywords the recent turns mention.
import type { ChatMessage, EffectiveLoreEntry } from "../../records";
import { loreContextBlock, matchLoreEntries } from "../../story";
import type { TheaterSession } from "../theater-records";
import { cleanTurns } from "./theater-history";

/**
 * The lore facts of the session; `entries` is the lorebook as the open chat sees it. The
 * scenario and opening stand first as a system entry, which the matcher does not search, so
 * only the turns bring lore in.
 */
export function buildTheaterLore(
  session: TheaterSession,
  entries: readonly EffectiveLoreEntry[],
  language: string,
): string {
  if (!session.useLorebook) return "";
  const messages: ChatMessage[] = [
    { role: "system", content: `${session.scenario}\n${session.openingText}`, charId: null },
    ...cleanTurns(session).map((turn): ChatMessage => ({
      role: "ai",
      content: turn.content,
      charId: null,
    })),
  ];
  const usable = entries.filter((entry) => entry.enabled && entry.content.trim() !== "");
  return loreContextBlock(matchLoreEntries(messages, usable, language));
}
