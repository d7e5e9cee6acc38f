import { estimateTokens } from "../ai";
import { stripMarkers, type ChatMessage, type ChatRecord } from "../records";
import {
  sectionTokenBudget,
  STORY_SECTION_MAX_CHARS,
  type ContextLimits,
} from "./storyline-budgets";

// Cutting the stretch of a chat that is to be summarised into sections that fit one request.
// Each line carries the message's number in the whole chat, so the model can cite it.

export interface StorySection {
  /** The section's lines, joined by one blank line. */
  source: string;
  /** The first message after the section. */
  boundary: number;
  /** The section's first message with text did not fit on its own. */
  blockedByLongMessage: boolean;
  sourceTokenBudget: number;
}

/**
 * Who said a message and what of it a summary may see. Player lines show only their public
 * parts; the chat feature, which knows the input modes and senders, provides them.
 */
export interface SectionVoices {
  userText(message: ChatMessage): string;
  userName(message: ChatMessage): string;
  characterName(charId: string | null): string;
}

/** What the section functions read of a chat and its surroundings. */
export interface SectionChat {
  chat: Pick<ChatRecord, "aiParams" | "messages">;
  limits: ContextLimits;
  voices: SectionVoices;
}

export const UNNAMED_CHARACTER = "AI character";

/** The text of a message as a summary sees it; "" for system messages. */
export function sectionMessageText(message: ChatMessage, voices: SectionVoices): string {
  if (message.role === "system") return "";
  const text = message.role === "ai" ? stripMarkers(message.content) : voices.userText(message);
  return text.trim();
}

function speakerOf(message: ChatMessage, voices: SectionVoices): string {
  if (message.role === "user") return voices.userName(message);
  return voices.characterName(message.charId) || UNNAMED_CHARACTER;
}

export function buildStorySection(
  { chat, limits, voices }: SectionChat,
  start: number,
  end: number,
): StorySection {
  const budget = sectionTokenBudget(chat, limits);
  const lines: string[] = [];
  let chars = 0;
  let tokens = 0;
  let boundary = start;
  let blocked = false;
  for (let index = start; index < end; index++) {
    const message = chat.messages[index];
    if (!message) break;
    const text = sectionMessageText(message, voices);
    if (text === "") {
      boundary = index + 1;
      continue;
    }
    const line = `[M${index + 1}][${speakerOf(message, voices)}] ${text}`;
    const cost = estimateTokens(line) + 4;
    if (chars + line.length + 2 > STORY_SECTION_MAX_CHARS || tokens + cost > budget) {
      boundary = index;
      blocked = lines.length === 0;
      break;
    }
    lines.push(line);
    chars += line.length + 2;
    tokens += cost;
    boundary = index + 1;
  }
  return {
    source: lines.join("\n\n"),
    boundary,
    blockedByLongMessage: blocked,
    sourceTokenBudget: budget,
  };
}

/** How many sections with text the stretch [start, end) falls into: the progress total. */
export function countStorySections(story: SectionChat, start: number, end: number): number {
  let count = 0;
  let position = start;
  while (position < end) {
    const section = buildStorySection(story, position, end);
    if (section.boundary <= position) break;
    if (section.source.trim() !== "") count += 1;
    position = section.boundary;
  }
  return count;
}
