import { normalizeAiParams, type AiParams, type RequestMessage } from "../ai";
import {
  applyChatLoreStates,
  buildLocationCanonNote,
  effectiveContextTokens,
  locationChain,
} from "../story";
import {
  newestMessage,
  type EffectiveLoreEntry,
  type ChatMessage,
  type CharacterProfile,
  type PlayerProfile,
} from "../records";
import { buildFreeChatPrompt } from "./free-chat-system-prompt";
import { fitHistoryToBudget, historyBudget, historyWindowStart } from "./history-window";
import { createTurnRenderer, type TurnRenderer } from "./model-turns";
import { createPrivacyMemo, privacyView, type PrivacyMemo, type PrivacyView } from "./privacy-view";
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

const NO_PRIVACY: PrivacyView = {
  privateTexts: [],
  publicText: "",
  leakCheck: () => () => false,
};

/** What one request reads besides its sources. */
interface RequestInputs {
  request: ReplyRequest;
  history: readonly ChatMessage[];
  player: PlayerProfile | null;
  lore: EffectiveLoreEntry[];
  memo: PrivacyMemo;
}

function systemPart(sources: PromptSources, inputs: RequestInputs): SystemPart | { error: string } {
  const { request, history, player, lore, memo } = inputs;
  const { chat, profiles, settings } = sources;
  if (chat.mode === "free") {
    const systemPrompt = buildFreeChatPrompt(sources, history, lore);
    const none = { cast: null, storyCoveredCount: 0, storylineLeaked: false, chain: [] };
    return { systemPrompt, historyPrivacy: NO_PRIVACY, ...none };
  }
  const cast = resolveCast(chat, profiles, request.characterId);
  if ("error" in cast) return cast;
  const historyPrivacy = privacyView(history, settings.inputMode, settings.language, memo);
  const story = storySoFarBlock(chat, request, historyPrivacy, settings);
  const chain = locationChain(chat.activeLocationLoreId, lore);
  const systemPrompt = buildRoleplaySystemPrompt({
    sources,
    history,
    cast,
    player,
    storyBlock: story.text,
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
  turns: TurnRenderer,
): RequestMessage[] {
  if (!part.cast) return kept.map((message) => turns.requestTurn(message));
  // Judged against the history's public text and the system prompt, both of which the model sees.
  const leaks = part.historyPrivacy.leakCheck(part.systemPrompt);
  const { characters } = sources.profiles;
  const entries: RequestMessage[] = [];
  for (const message of kept) {
    const entry = turns.requestTurn(message);
    if (entry.role === "assistant") {
      // An earlier reply that gave away private text would teach the model to do it again.
      if (leaks(entry.content)) continue;
      const author = characters.find((character) => character.id === message.charId);
      if (sources.chat.isGroup && author) entry.content = `[${author.name}] ${entry.content}`;
    }
    entries.push(entry);
  }
  return entries;
}

function roleplayTurnNote(
  sources: PromptSources,
  inputs: RequestInputs,
  part: SystemPart & { cast: RoleplayCast },
): string {
  const { chat, profiles, settings } = sources;
  const { request, history } = inputs;
  const { speaker } = part.cast;
  const { playerCanon, speakerCanon } = canonProfiles(inputs.player, speaker);
  const parts = [buildLocationCanonNote(part.chain, playerCanon, speakerCanon, profiles)];
  if (request.continueIndex !== undefined) parts.push(buildContinueNote(speaker.name));
  else {
    const lastUserMessage = newestMessage(history, (message) => message.role === "user");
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
  inputs: RequestInputs,
  part: SystemPart,
): RequestMessage[] {
  const { inputMode, language } = sources.settings;
  if (part.cast) {
    const note = roleplayTurnNote(sources, inputs, { ...part, cast: part.cast });
    return appendTurnNote(entries, note, false, inputMode);
  }
  if (inputs.request.continueIndex === undefined) return entries;
  return appendTurnNote(entries, buildFreeChatContinueNote(language), true, inputMode);
}

/** `memo` carries what earlier requests worked out of the same messages; a page keeps one. */
export function assembleChatPrompt(
  sources: PromptSources,
  request: ReplyRequest,
  memo: PrivacyMemo = createPrivacyMemo(),
): PromptAssembly {
  const { chat, profiles, lorebook, settings } = sources;
  const history = requestHistory(chat, request);
  const player = promptPlayer(chat, profiles);
  const lore = applyChatLoreStates(chat, lorebook, profiles);
  const inputs: RequestInputs = { request, history, player, lore, memo };
  const part = systemPart(sources, inputs);
  if ("error" in part) return { ok: false, error: part.error };

  const params = normalizeAiParams(chat.aiParams, settings.limits.globalParams);
  const contextTokens = effectiveContextTokens(chat, settings.limits);
  const directory = { players: profiles.players, activePlayerId: profiles.activePlayerId };
  const turns = createTurnRenderer({
    chat,
    mode: settings.inputMode,
    language: settings.language,
    directory,
  });
  const budget = historyBudget(contextTokens, params.max_tokens, part.systemPrompt);
  const start = historyWindowStart(history, part.storyCoveredCount);
  const kept = fitHistoryToBudget(history.slice(start), budget, turns.budgetedText);
  const entries = historyEntries(kept, part, sources, turns);
  const system: RequestMessage = { role: "system", content: part.systemPrompt };
  const messages = withTurnNote([system, ...entries], sources, inputs, part);

  const recent = part.cast
    ? privacyView(history.slice(-GUARDED_MESSAGES), settings.inputMode, settings.language, memo)
    : NO_PRIVACY;
  return {
    ok: true,
    prompt: {
      messages,
      systemPrompt: part.systemPrompt,
      speaker: part.cast?.speaker ?? null,
      playerName: player?.name ?? "",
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
