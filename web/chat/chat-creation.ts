import type { AiParams } from "../ai";
import { formatTimestamp } from "../shell/i18n";
import { makeId } from "../shell/ids";
import type { Language } from "../shell/languages";
import { emptyStoryline, newChatLoreState, type LoreProfiles } from "../story";
import {
  type LoreEntry,
  type ChatMessage,
  type ChatRecord,
  type LoreEntryStates,
  defaultFreeChatSettings,
  copyMessages,
  type CharacterProfile,
} from "../records";
import { selectionChatFields, type ChatSelection } from "./chat-context";

// A new chat of the selection: the selected player with the character, the group or nobody.

export interface NewChatSpec {
  messages: readonly ChatMessage[];
  title: string;
  /** Starts an empty one-to-one chat with the character's first message. */
  withFirstMessage: boolean;
  selection: ChatSelection;
  /** The selected character, whose first message may open the chat. */
  character: CharacterProfile | undefined;
  /** The global sampling values the chat starts with. */
  aiParams: AiParams;
  lorebook: readonly LoreEntry[];
  profiles: LoreProfiles;
  language: Language;
  at: Date;
}

function startingMessages(spec: NewChatSpec): ChatMessage[] {
  const messages = copyMessages(spec.messages);
  const firstMessage = spec.character?.first_message.trim() ?? "";
  const opens =
    messages.length === 0 &&
    spec.withFirstMessage &&
    spec.selection.context === "char" &&
    firstMessage !== "";
  if (!opens) return messages;
  const charId = spec.selection.characterId;
  return [
    {
      role: "ai",
      content: firstMessage,
      timestamp: formatTimestamp(spec.language, spec.at),
      charId,
    },
  ];
}

export function buildNewChat(spec: NewChatSpec): ChatRecord {
  const at = spec.at.toISOString();
  const fields = selectionChatFields(spec.selection);
  // Built as own entries, so no lore id can reach the object's prototype.
  const loreEntryStates: LoreEntryStates = Object.fromEntries(
    spec.lorebook.map((entry) => [entry.id, newChatLoreState(entry, fields, spec.profiles)]),
  );
  return {
    id: makeId("chat"),
    title: spec.title,
    charId: fields.charId,
    groupId: fields.groupId,
    isGroup: fields.isGroup,
    mode: fields.mode,
    freeChatSettings: defaultFreeChatSettings(),
    playerId: fields.playerId,
    messages: startingMessages(spec),
    aiParams: { ...spec.aiParams },
    aiProfileMode: "automatic",
    aiProfileModelKey: "",
    lastModelName: "",
    sceneImage: "",
    activeLocationLoreId: null,
    loreEntryStates,
    storyline: emptyStoryline(spec.language),
    checkpoints: [],
    branch: null,
    createdAt: at,
    updatedAt: at,
  };
}
