import { normalizeAiParams, type AiParams, type RequestMessage } from "../ai";
import {
  applyChatLoreStates,
  buildLocationCanonNote,
  effectiveContextTokens,
  locationChain,
  type EffectiveLoreEntry,
} from "../story";
import type { ChatMessage } from "./chat-types";
import { buildFreeChatPrompt } from "./free-chat-system-prompt";
import { fitHistoryToBudget, historyBudget, historyWindowStart } from "./history-window";
import { budgetedText, requestTurn, type TurnContext } from "./model-turns";
import { leaksPrivateText } from "./private-guard";
import { privacyView, type PrivacyView } from "./privacy-view";
import type { CharacterProfile } from "./profiles";
import {
  promptPlayer,
  requestHistory,
  type PromptSources,
  type ReplyRequest,
} from "./prompt-sources";
import { resolveCast, type RoleplayCast } from "./roleplay-cast";
import { buildRoleplaySystemPrompt, canonProfiles } from "./roleplay-system-prompt";
import { storySoFarBlock } from "./story-so-far-block";
import {
  appendTurnNote,
  buildContinueNote,
  buildFreeChatContinueNote,
  buildLatestTurnPriorityNote,
  buildSenderTurnNote,
} from "./turn-notes";

// The message list of one chat request: the system prompt, as much of the history as the
// context holds, and the note that hands the turn to the model.

const GUARDED_MESSAGES = 24;

export interface AssembledPrompt {
  messages: RequestMessage[];
  systemPrompt: string;
  /** The character who answers; null in a free chat. */
  speaker: CharacterProfile | null;
  playerName: string;
  params: AiParams;
  contextTokens: number;
  history: readonly ChatMessage[];
  /** What a finished reply is checked against: the private text of the newest 24 messages. */
  replyGuard: { privateTexts: string[]; referenceText: string };
  /** The story so far repeated private text; it was left out and must be rebuilt. */
  storylineLeaked: boolean;
}

export type PromptAssembly = { ok: true; prompt: AssembledPrompt } | { ok: false; error: string };

interface SystemPart {
  systemPrompt: string;
  cast: RoleplayCast | null;
  storyCoveredCount: number;
  storylineLeaked: boolean;
  historyPrivacy: PrivacyView;
  chain: EffectiveLoreEntry[];
}

const NO_PRIVACY: PrivacyView = { privateTexts: [], publicText: "" };

function systemPart(
  sources: PromptSources,
  request: ReplyRequest,
  history: readonly ChatMessage[],
  lore: EffectiveLoreEntry[],
): SystemPart | { error: string } {
  const { chat, profiles, settings } = sources;
  if (chat.mode === "free") {
    const systemPrompt = buildFreeChatPrompt(sources, history, lore);
    const none = { cast: null, storyCoveredCount: 0, storylineLeaked: false, chain: [] };
    return { systemPrompt, historyPrivacy: NO_PRIVACY, ...none };
  }
  const cast = resolveCast(chat, profiles, request.characterId);
  if ("error" in cast) return cast;
  const historyPrivacy = privacyView(history, settings.inputMode);
  const story = storySoFarBlock(chat, request, historyPrivacy, settings);
  const chain = locationChain(chat.activeLocationLoreId, lore);
  const player = promptPlayer(chat, profiles);
  const storyBlock = story.text;
  const systemPrompt = buildRoleplaySystemPrompt({
    sources,
    history,
    cast,
    player,
    storyBlock,
    lore,
    chain,
  });
  return {
    systemPrompt,
    cast,
    storyCoveredCount: story.coveredMessageCount,
    storylineLeaked: story.leaked,
    historyPrivacy,
    chain,
  };
}

function historyEntries(
  kept: readonly ChatMessage[],
  part: SystemPart,
  sources: PromptSources,
  turns: TurnContext,
): RequestMessage[] {
  if (!part.cast) return kept.map((message) => requestTurn(message, turns));
  const { privateTexts, publicText } = part.historyPrivacy;
  const reference = `${publicText}\n${part.systemPrompt}`;
  const { characters } = sources.profiles;
  const entries: RequestMessage[] = [];
  for (const message of kept) {
    const entry = requestTurn(message, turns);
    if (entry.role === "assistant") {
      // An earlier reply that gave away private text would teach the model to do it again.
      if (leaksPrivateText(entry.content, privateTexts, reference, turns.language)) continue;
      const author = characters.find((character) => character.id === message.charId);
      if (sources.chat.isGroup && author) entry.content = `[${author.name}] ${entry.content}`;
    }
    entries.push(entry);
  }
  return entries;
}

function roleplayTurnNote(
  sources: PromptSources,
  request: ReplyRequest,
  history: readonly ChatMessage[],
  part: SystemPart & { cast: RoleplayCast },
): string {
  const { chat, profiles, settings } = sources;
  const { speaker } = part.cast;
  const { playerCanon, speakerCanon } = canonProfiles(promptPlayer(chat, profiles), speaker);
  const parts = [buildLocationCanonNote(part.chain, playerCanon, speakerCanon, profiles)];
  if (request.continueIndex !== undefined) parts.push(buildContinueNote(speaker.name));
  else {
    const lastUserMessage = history.filter((message) => message.role === "user").pop();
    const directory = { players: profiles.players, activePlayerId: profiles.activePlayerId };
    const context = { mode: settings.inputMode, language: settings.language, directory };
    parts.push(
      buildSenderTurnNote(chat, lastUserMessage, speaker.name, context),
      buildLatestTurnPriorityNote(settings.language),
    );
  }
  return parts.filter((note) => note !== "").join("\n");
}

function withTurnNote(
  entries: RequestMessage[],
  sources: PromptSources,
  request: ReplyRequest,
  history: readonly ChatMessage[],
  part: SystemPart,
): RequestMessage[] {
  const { inputMode, language } = sources.settings;
  if (part.cast) {
    const note = roleplayTurnNote(sources, request, history, { ...part, cast: part.cast });
    return appendTurnNote(entries, note, false, inputMode);
  }
  if (request.continueIndex === undefined) return entries;
  return appendTurnNote(entries, buildFreeChatContinueNote(language), true, inputMode);
}

export function assembleChatPrompt(sources: PromptSources, request: ReplyRequest): PromptAssembly {
  const { chat, profiles, lorebook, settings } = sources;
  const history = requestHistory(chat, request);
  const lore = applyChatLoreStates(chat, lorebook, profiles);
  const part = systemPart(sources, request, history, lore);
  if ("error" in part) return { ok: false, error: part.error };

  const params = normalizeAiParams(chat.aiParams, settings.limits.globalParams);
  const contextTokens = effectiveContextTokens(chat, settings.limits);
  const directory = { players: profiles.players, activePlayerId: profiles.activePlayerId };
  const turns: TurnContext = {
    chat,
    mode: settings.inputMode,
    language: settings.language,
    directory,
  };
  const budget = historyBudget(contextTokens, params.max_tokens, part.systemPrompt);
  const start = historyWindowStart(history, part.storyCoveredCount);
  const kept = fitHistoryToBudget(history.slice(start), budget, (message) =>
    budgetedText(message, turns),
  );
  const entries = historyEntries(kept, part, sources, turns);
  const messages = withTurnNote(
    [{ role: "system", content: part.systemPrompt }, ...entries],
    sources,
    request,
    history,
    part,
  );

  const recent = part.cast
    ? privacyView(history.slice(-GUARDED_MESSAGES), settings.inputMode)
    : NO_PRIVACY;
  return {
    ok: true,
    prompt: {
      messages,
      systemPrompt: part.systemPrompt,
      speaker: part.cast?.speaker ?? null,
      playerName: promptPlayer(chat, profiles)?.name ?? "",
      params,
      contextTokens,
      history,
      replyGuard: {
        privateTexts: recent.privateTexts,
        referenceText: `${recent.publicText}\n${part.systemPrompt}`,
      },
      storylineLeaked: part.storylineLeaked,
    },
  };
}
