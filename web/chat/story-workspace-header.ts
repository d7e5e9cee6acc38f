import type { ChatRecord } from "../records";
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";
import { chatParticipants } from "./chat-senders";
import type { PromptProfiles } from "./prompt-sources";

// The line under the story-so-far workspace's title: which chat, which branch, who plays with
// whom.

const BRANCH_LABEL: EnglishBackedTable<string> = {
  de: "Zweig",
  en: "Branch",
  fr: "Branche",
  es: "Rama",
  it: "Ramo",
  pl: "Gałąź",
  nl: "Tak",
};

export function storyWorkspaceHeaderLine(
  chat: ChatRecord,
  profiles: Pick<PromptProfiles, "characters" | "players" | "groups">,
  texts: { playsWith: string; generatedLocally: string },
  language: string,
): string {
  const { playerName, partnerName } = chatParticipants(chat, profiles, language);
  const parts = [chat.title];
  if (chat.branch) parts.push(pickEnglish(BRANCH_LABEL, language));
  parts.push(`${playerName} ${texts.playsWith} ${partnerName}`, texts.generatedLocally);
  return parts.join(" · ");
}
