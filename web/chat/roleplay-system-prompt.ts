import {
  buildLocationCanonBlock,
  loreContextBlock,
  matchLoreEntries,
  type CanonProfile,
} from "../story";
import type { EffectiveLoreEntry, ChatMessage, CharacterProfile, PlayerProfile } from "../records";
import { buildMentionedGuestsBlock } from "./mentioned-guests";
import { recentMessagesForContext } from "./private-guard";
import type { PromptSources } from "./prompt-sources";
import type { RoleplayCast } from "./roleplay-cast";
import { buildRoleplayRules } from "./roleplay-rules";
import {
  AUTHORS_NOTE_HEADING,
  firstPersonRule,
  groupFirstPersonRule,
  groupRoleHeading,
  LORE_HEADING,
  LORE_PREFACE,
  OTHER_CHARACTERS_HEADING,
  playerHeading,
  roleHeading,
} from "./system-prompt-texts";

// The system prompt of a roleplay chat: rules, who plays whom, the author's note, the story so
// far, named guests, the current place and the lore the scene mentions, in that order.

export interface RoleplayPromptInput {
  sources: PromptSources;
  history: readonly ChatMessage[];
  cast: RoleplayCast;
  player: PlayerProfile | null;
  /** The story block, or "" when no story is sent. */
  storyBlock: string;
  /** The lorebook as this chat sees it. */
  lore: readonly EffectiveLoreEntry[];
  /** The current place and the places around it, outermost first. */
  chain: readonly EffectiveLoreEntry[];
}

function roleBlocks({ speaker, otherMembers }: RoleplayCast): string[] {
  if (otherMembers === null) {
    const role =
      speaker.prompt.trim() === "" ? [] : [`${roleHeading(speaker.name)}\n${speaker.prompt}`];
    return [...role, firstPersonRule(speaker.name)];
  }
  const blocks = [
    `${groupRoleHeading(speaker.name)}\n${speaker.prompt}\n\n${groupFirstPersonRule(speaker.name)}`,
  ];
  if (otherMembers.length > 0) {
    const described = otherMembers.filter((member) => member.prompt.trim() !== "");
    blocks.push(
      OTHER_CHARACTERS_HEADING +
        described.map((member) => `\n\n- ${member.name}: ${member.prompt}`).join(""),
    );
  }
  return blocks;
}

function playerBlock(player: PlayerProfile | null): string {
  return player && player.prompt.trim() !== ""
    ? `${playerHeading(player.name)}\n${player.prompt}`
    : "";
}

function authorsNoteBlock(speaker: CharacterProfile): string {
  const note = speaker.authors_note.trim();
  return note === "" ? "" : `${AUTHORS_NOTE_HEADING}\n${note}`;
}

export function canonProfiles(player: PlayerProfile | null, speaker: CharacterProfile | null) {
  const playerCanon: CanonProfile | null = player
    ? { ref: { kind: "player", id: player.id }, name: player.name }
    : null;
  const speakerCanon: CanonProfile | null = speaker
    ? { ref: { kind: "character", id: speaker.id }, name: speaker.name }
    : null;
  return { playerCanon, speakerCanon };
}

function loreBlock(input: RoleplayPromptInput): string {
  const { inputMode, language } = input.sources.settings;
  const recent = recentMessagesForContext(input.history, inputMode, language);
  const inChain = new Set(input.chain.map((place) => place.id));
  const matches = matchLoreEntries(recent, input.lore, language).filter(
    (match) => !inChain.has(match.entryId),
  );
  const block = loreContextBlock(matches);
  return block === "" ? "" : `${LORE_HEADING}\n${LORE_PREFACE}\n${block}`;
}

export function buildRoleplaySystemPrompt(input: RoleplayPromptInput): string {
  const { chat, profiles, settings } = input.sources;
  const { player, cast } = input;
  const { playerCanon, speakerCanon } = canonProfiles(player, cast.speaker);
  return [
    buildRoleplayRules(player?.name ?? "", settings.inputMode, settings.language),
    playerBlock(player),
    ...roleBlocks(cast),
    authorsNoteBlock(cast.speaker),
    input.storyBlock,
    buildMentionedGuestsBlock(input.history, chat, {
      players: profiles.players,
      mode: settings.inputMode,
      language: settings.language,
    }),
    buildLocationCanonBlock(input.chain, playerCanon, speakerCanon, profiles),
    loreBlock(input),
  ]
    .filter((block) => block !== "")
    .join("\n\n");
}
