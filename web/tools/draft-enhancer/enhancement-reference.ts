import {
  messageSender,
  recentMessagesForContext,
  senderFieldsForSelection,
  visibleMessageText,
  type InputMode,
  type PlayerDirectory,
  type SenderInfo,
} from "../../chat";
import {
  stripMarkers,
  type ChatMessage,
  type ChatRecord,
  type EffectiveLoreEntry,
  type LoreEntry,
} from "../../records";
import {
  applyChatLoreStates,
  locationChain,
  loreContextBlock,
  matchLoreEntries,
  uniqueRefNames,
  type LoreProfiles,
} from "../../story";

// The background the enhancer hands the model: who writes, who the AI plays, the sender's
// profile, the recent visible chat, the current place and matching lore. Read-only facts.

const RECENT_TURNS = 6;
const TURN_MAX_CHARS = 1_200;
const RECENT_MAX_CHARS = 6_000;
const PROFILE_MAX_CHARS = 1_500;
const PLACE_MAX_CHARS = 2_000;
const LOCATION_MAX_CHARS = 4_000;
const LORE_MAX_CHARS = 3_000;
const MIN_PASSAGE_CHARS = 80;

export interface EnhancementContext {
  readonly chat: ChatRecord;
  readonly sender: SenderInfo | null;
  /** The chat input's sender selection when the dialog opened. */
  readonly selection: string;
  readonly profiles: LoreProfiles;
  readonly directory: PlayerDirectory;
  readonly lorebook: readonly LoreEntry[];
  readonly inputMode: InputMode;
  readonly language: string;
}

type RecentSource = Pick<
  EnhancementContext,
  "chat" | "profiles" | "directory" | "inputMode" | "language"
>;

function recentTurns(source: RecentSource): { speaker: string; text: string }[] {
  const { chat, profiles, directory, inputMode, language } = source;
  return recentMessagesForContext(chat.messages, inputMode, language)
    .slice(-RECENT_TURNS)
    .flatMap((message) => {
      if (message.role === "user") {
        const speaker = messageSender(chat, message, directory, language).name;
        return [{ speaker, text: message.content }];
      }
      if (message.role !== "ai") return [];
      const character = profiles.characters.find((profile) => profile.id === message.charId);
      return [{ speaker: character?.name ?? "KI", text: stripMarkers(message.content) }];
    })
    .map((turn) => ({ ...turn, text: turn.text.trim().slice(0, TURN_MAX_CHARS) }))
    .filter((turn) => turn.text !== "");
}

export function recentVisibleRoleplay(source: RecentSource): string {
  return recentTurns(source)
    .map((turn) => `${turn.speaker}: ${turn.text}`)
    .join("\n")
    .slice(-RECENT_MAX_CHARS);
}

/** The recent turns long enough to be copied from, for the copy check. */
export function referencePassages(source: RecentSource): string[] {
  return recentTurns(source)
    .map((turn) => turn.text)
    .filter((text) => text.length >= MIN_PASSAGE_CHARS);
}

function aiCharacterNames(chat: ChatRecord, profiles: LoreProfiles): string {
  if (chat.isGroup) {
    const members = profiles.groups.find((group) => group.id === chat.groupId)?.charIds ?? [];
    return profiles.characters
      .filter((character) => members.includes(character.id))
      .map((character) => character.name)
      .join(", ");
  }
  return profiles.characters.find((character) => character.id === chat.charId)?.name ?? "";
}

function placeLines(place: EffectiveLoreEntry, current: boolean, profiles: LoreProfiles) {
  const name = place.name.trim() || "Location";
  const owners = uniqueRefNames(place.locationOwners, profiles);
  const residents = uniqueRefNames(place.locationResidents, profiles);
  return [
    current ? `Current place: ${name}` : `Parent place: ${name}`,
    place.content.trim().slice(0, PLACE_MAX_CHARS),
    owners.length > 0 ? `Owners: ${owners.join(", ")}` : "",
    residents.length > 0 ? `Residents: ${residents.join(", ")}` : "",
  ]
    .filter((line) => line !== "")
    .join("\n");
}

function block(heading: string, body: string): string {
  return body === "" ? "" : `${heading}\n${body}`;
}

export function buildEnhancementReference(context: EnhancementContext, draft: string): string {
  const { chat, sender, profiles, inputMode, language } = context;
  const entries = applyChatLoreStates(chat, context.lorebook, profiles);
  const chain = locationChain(chat.activeLocationLoreId, entries);
  const location = chain
    .map((place, rank) => placeLines(place, rank === chain.length - 1, profiles))
    .join("\n\n")
    .slice(0, LOCATION_MAX_CHARS);
  const fields = senderFieldsForSelection(chat, context.selection, context.directory);
  const draftTurn: ChatMessage = {
    role: "user",
    content: visibleMessageText(draft, fields, inputMode),
    charId: null,
    ...fields,
  };
  const chainIds = new Set(chain.map((place) => place.id));
  const matches = matchLoreEntries(
    [...recentMessagesForContext(chat.messages, inputMode, language), draftTurn],
    entries,
    language,
  ).filter((match) => !chainIds.has(match.entryId));
  const profileText = (sender?.profilePrompt ?? "").trim().slice(0, PROFILE_MAX_CHARS);
  return [
    sender ? `Human-controlled sender: ${sender.name} (${sender.kind})` : "",
    aiLine(chat, profiles),
    block("Sender profile facts:", profileText),
    block("Recent visible roleplay:", recentVisibleRoleplay(context)),
    block("Known current location:", location),
    block("Matching Lore facts:", loreContextBlock(matches).slice(0, LORE_MAX_CHARS)),
  ]
    .filter((part) => part !== "")
    .join("\n\n");
}

function aiLine(chat: ChatRecord, profiles: LoreProfiles): string {
  const names = aiCharacterNames(chat, profiles);
  return names === "" ? "" : `AI-controlled characters: ${names}`;
}
