import { lastWholeWordIndex, normalizeMatchText } from "../story";
import { localeTag } from "../shell/i18n";
import {
  type ChatMessage,
  type ChatRecord,
  escapeMarkerText,
  newestMessage,
  newestMessages,
  stripMarkers,
  type PlayerProfile,
} from "../records";
import type { InputMode } from "./input-mode";
import { MENTIONED_GUESTS_PREFACE } from "./system-prompt-texts";
import { visibleMessageText } from "./turn-views";

// Player profiles named in the current scene are human-controlled guests. Their profiles go to
// the model as background facts, so it knows who they are without speaking for them. Names are
// matched in the public text only: a guest thought of privately stays unknown to the model.

const SCANNED_MESSAGES = 12;
const MAX_GUESTS = 4;
const BLOCK_BUDGET_CHARS = 16_000;
const PROFILE_MAX_CHARS = 6_000;
const SMALLEST_SHARE_CHARS = 120;
const NAME_MIN_CHARS = 2;
const TAIL_MAX_CHARS = 1_500;
const CUT_MARK = "\n[…]\n";
/** Room left for the cut mark; two more than it takes, so a cut text stays a little short. */
const CUT_MARK_ROOM = 7;

/** The text cut to `limit` characters by dropping its middle, where a profile says least. */
export function truncateMiddle(text: string, limit: number): string {
  const trimmed = text.trim();
  if (trimmed.length <= limit) return trimmed;
  const tail = Math.min(TAIL_MAX_CHARS, Math.floor(limit * 0.3));
  const head = Math.max(0, limit - tail - CUT_MARK_ROOM);
  const tailText = tail > 0 ? trimmed.slice(-tail) : "";
  return `${trimmed.slice(0, head).trimEnd()}${CUT_MARK}${tailText.trimStart()}`;
}

interface Mention {
  profile: PlayerProfile;
  name: string;
  index: number;
}

/** The named profiles, the one named last first, at most `limit`. */
export function findMentionedProfiles(
  profiles: readonly PlayerProfile[],
  publicText: string,
  excludedProfileIds: ReadonlySet<string>,
  limit: number,
  language: string,
): PlayerProfile[] {
  const text = normalizeMatchText(publicText, language);
  const mentions: Mention[] = [];
  for (const profile of profiles) {
    if (excludedProfileIds.has(profile.id) || profile.prompt.trim() === "") continue;
    const name = normalizeMatchText(profile.name, language);
    if (name.length < NAME_MIN_CHARS) continue;
    const index = lastWholeWordIndex(text, name);
    if (index >= 0) mentions.push({ profile, name, index });
  }
  const locale = localeTag(language);
  return mentions
    .sort(
      (a, b) =>
        b.index - a.index || b.name.length - a.name.length || a.name.localeCompare(b.name, locale),
    )
    .slice(0, limit)
    .map((mention) => mention.profile);
}

export interface GuestScanContext {
  players: readonly PlayerProfile[];
  mode: InputMode;
  language: string;
}

function publicText(messages: readonly ChatMessage[], mode: InputMode): string {
  return messages
    .map((message) =>
      message.role === "user"
        ? visibleMessageText(message.content, message, mode)
        : stripMarkers(message.content),
    )
    .filter((text) => text.trim() !== "")
    .join(" ");
}

function excludedIds(chat: Pick<ChatRecord, "playerId">, scanned: readonly ChatMessage[]) {
  const excluded = new Set([chat.playerId]);
  const newestHumanTurn = newestMessage(scanned, (message) => message.role === "user");
  const guestId = newestHumanTurn?.senderKind === "guest" ? newestHumanTurn.senderProfileId : null;
  if (guestId) excluded.add(guestId);
  return excluded;
}

function profileParts(guests: readonly PlayerProfile[]): string[] {
  const parts: string[] = [];
  let budget = BLOCK_BUDGET_CHARS;
  for (const guest of guests) {
    const header = `--- ${escapeMarkerText(guest.name.trim())} ---\n`;
    const share = Math.min(PROFILE_MAX_CHARS, budget - header.length);
    if (share < SMALLEST_SHARE_CHARS) break;
    const cut = truncateMiddle(guest.prompt, share);
    parts.push(header + escapeMarkerText(cut));
    budget -= header.length + cut.length + 2;
  }
  return parts;
}

/** The guests named in the newest twelve non-system messages, or "". */
export function buildMentionedGuestsBlock(
  history: readonly ChatMessage[],
  chat: Pick<ChatRecord, "playerId">,
  context: GuestScanContext,
): string {
  const scanned = newestMessages(history, SCANNED_MESSAGES, (message) => message.role !== "system");
  const guests = findMentionedProfiles(
    context.players,
    publicText(scanned, context.mode),
    excludedIds(chat, scanned),
    MAX_GUESTS,
    context.language,
  );
  const parts = profileParts(guests);
  return parts.length === 0 ? "" : [...MENTIONED_GUESTS_PREFACE, ...parts].join("\n\n");
}
