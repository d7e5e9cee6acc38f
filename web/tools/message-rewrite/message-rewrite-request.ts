import { messageRewriteSampling } from "../../ai";
import type { SenderInfo } from "../../chat";
import { extractCorrected } from "../writing/output-cleaner";
import { promptLines, requestToolText, type ToolAi } from "../writing/tool-request";

// The request for a differently worded player message with the same meaning.

export const EMPTY_REWRITE = "Empty player-message rewrite";

/** Keeps the message in its sender's voice; without a sender it is the player's. */
export function rewritePerspectiveRule(sender: SenderInfo | null): string {
  if (sender?.kind === "narrator") {
    return "Preserve the narrator perspective. Do not turn the narration into a player or AI-character message.";
  }
  if (sender?.kind === "guest") {
    return `Preserve the perspective of the user-controlled guest figure ${sender.name}. Never turn the message into the primary player’s or AI character’s perspective.`;
  }
  return "Preserve the player perspective and grammatical person. Never turn the message into the AI character’s perspective.";
}

export function messageRewriteSystemPrompt(
  language: string,
  perspectiveRule: string,
  retry: boolean,
): string {
  return promptLines([
    "You rephrase a human player message for a fictional roleplay.",
    `Write the result in ${language}. Do not translate passages deliberately written in another language.`,
    "Create one clearly reworded alternative, not a correction report and not a continuation of the scene.",
    "Preserve the exact facts, intent, emotional intensity, consent, actions, dialogue, names, chronology, and meaning.",
    "Preserve who owns what and who is addressing whom. Pronouns and deictic ownership such as my/your/his/her must keep exactly the same referents.",
    perspectiveRule,
    "Do not add new actions, feelings, dialogue, events, decisions, knowledge, or consequences.",
    "Preserve quotation marks, roleplay formatting, paragraph structure, explicit content, profanity, and uncensored wording.",
    retry &&
      "IMPORTANT RETRY: The first result was too similar. Use noticeably different wording while preserving every fact and relationship.",
    "Return only the complete alternative message without a heading, explanation, quotation wrapper, or Markdown code fence.",
  ]);
}

export async function requestMessageRewrite(
  ai: ToolAi,
  text: string,
  language: string,
  perspectiveRule: string,
  retry: boolean,
): Promise<string> {
  const proposal = await requestToolText(
    ai,
    messageRewriteSystemPrompt(language, perspectiveRule, retry),
    text,
    messageRewriteSampling(text.length, retry),
  );
  const cleaned = extractCorrected(proposal);
  if (cleaned === "") throw new Error(EMPTY_REWRITE);
  return cleaned;
}
