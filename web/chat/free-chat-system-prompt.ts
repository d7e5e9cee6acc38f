import { loreContextBlock, matchLoreEntries } from "../story";
import type { EffectiveLoreEntry, ChatMessage, FreeChatSettings } from "../records";
import { pick } from "../shell/languages";
import { FREE_CHAT_PROMPT_TEXTS } from "./free-chat-prompt-texts";
import { buildMentionedGuestsBlock } from "./mentioned-guests";
import type { PromptSources } from "./prompt-sources";
import { FREE_CHAT_LORE_HEADING, FREE_CHAT_LORE_PREFACE } from "./system-prompt-texts";
import { localeTag } from "../shell/i18n";

// A free chat is a plain assistant conversation: no roles, no story, no place; its own
// settings shape the tone, and the lorebook is consulted only when the chat asks for it.

export function buildFreeChatSystemPrompt(settings: FreeChatSettings, language: string): string {
  const texts = pick(FREE_CHAT_PROMPT_TEXTS, language);
  const parts = [
    texts.introduction,
    texts.style[settings.style],
    texts.length[settings.length],
    texts.behavior[settings.behavior],
    texts.formatting[settings.formatting],
  ];
  const instruction = settings.instruction.trim();
  if (instruction !== "") {
    const label = texts.instructionLabel.toLocaleUpperCase(localeTag(language));
    parts.push(`=== ${label} ===\n${instruction}`);
  }
  return parts.join("\n\n");
}

function freeChatLoreBlock(
  history: readonly ChatMessage[],
  lore: readonly EffectiveLoreEntry[],
  language: string,
) {
  const block = loreContextBlock(matchLoreEntries(history, lore, language));
  return block === "" ? "" : `${FREE_CHAT_LORE_HEADING}\n${FREE_CHAT_LORE_PREFACE}\n${block}`;
}

export function buildFreeChatPrompt(
  sources: PromptSources,
  history: readonly ChatMessage[],
  lore: readonly EffectiveLoreEntry[],
): string {
  const { chat, profiles, settings } = sources;
  const { language, inputMode } = settings;
  return [
    buildFreeChatSystemPrompt(chat.freeChatSettings, language),
    buildMentionedGuestsBlock(history, chat, {
      players: profiles.players,
      mode: inputMode,
      language,
    }),
    chat.freeChatSettings.useLorebook ? freeChatLoreBlock(history, lore, language) : "",
  ]
    .filter((block) => block !== "")
    .join("\n\n");
}
