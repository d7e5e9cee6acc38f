import type { Signal } from "@preact/signals";
import type { CharacterProfile, ChatRecord, LoreEntry, PlayerProfile } from "../../records";
import type { SceneBookEntry } from "../../story";
import type { ProofreadStrings } from "./proofread-strings";

// The eight fields the proofreader corrects, and how an applied correction reaches each one.

export const PROOFREAD_KINDS = [
  "chatInput",
  "messageEdit",
  "sceneContent",
  "loreContent",
  "characterFirstMessage",
  "characterPrompt",
  "characterAuthorsNote",
  "playerPrompt",
] as const;

export type ProofreadKind = (typeof PROOFREAD_KINDS)[number];

export interface ProofreaderTarget {
  readonly kind: ProofreadKind;
  /** The record's id for the kinds that name a record. */
  readonly id?: string;
}

const LABEL_KEYS: Record<ProofreadKind, keyof ProofreadStrings> = {
  chatInput: "chatLabel",
  messageEdit: "messageLabel",
  sceneContent: "sceneLabel",
  loreContent: "loreLabel",
  characterFirstMessage: "firstMessageLabel",
  characterPrompt: "characterPromptLabel",
  characterAuthorsNote: "authorsNoteLabel",
  playerPrompt: "playerPromptLabel",
};

export function targetLabel(kind: ProofreadKind, strings: ProofreadStrings): string {
  return strings[LABEL_KEYS[kind]];
}

/** The cells behind the eight fields. */
export interface ProofreadFields {
  readonly userInput: Signal<string>;
  readonly scheduleInputResize: () => void;
  readonly editingChatId: Signal<string>;
  readonly editingIndex: Signal<number>;
  readonly editingText: Signal<string>;
  readonly chats: Signal<readonly ChatRecord[]>;
  readonly sceneBook: Signal<readonly SceneBookEntry[]>;
  readonly lorebook: Signal<readonly LoreEntry[]>;
  readonly characters: Signal<CharacterProfile[]>;
  readonly players: Signal<PlayerProfile[]>;
}

type CharacterField = "first_message" | "prompt" | "authors_note";

const CHARACTER_FIELDS: Partial<Record<ProofreadKind, CharacterField>> = {
  characterFirstMessage: "first_message",
  characterPrompt: "prompt",
  characterAuthorsNote: "authors_note",
};

/** Replaces one field of the record with that id; false when no record has it (any more). */
function replaceIn<T extends { id: string }>(
  cell: Signal<readonly T[]> | Signal<T[]>,
  id: string | undefined,
  change: (record: T) => T,
): boolean {
  const list: readonly T[] = cell.value;
  if (id === undefined || !list.some((record) => record.id === id)) return false;
  (cell as Signal<T[]>).value = list.map((record) => (record.id === id ? change(record) : record));
  return true;
}

function messageEditOpen(fields: ProofreadFields): boolean {
  const index = fields.editingIndex.value;
  if (index < 0) return false;
  const chat = fields.chats.value.find((record) => record.id === fields.editingChatId.value);
  return chat !== undefined && index < chat.messages.length;
}

/** Writes the text into the target's field; false when the field is gone. */
export function writeProofreadTarget(
  fields: ProofreadFields,
  target: ProofreaderTarget,
  text: string,
): boolean {
  switch (target.kind) {
    case "chatInput":
      fields.userInput.value = text;
      // The box measures its new height once the text is drawn.
      setTimeout(fields.scheduleInputResize, 0);
      return true;
    case "messageEdit":
      if (!messageEditOpen(fields)) return false;
      fields.editingText.value = text;
      return true;
    case "sceneContent":
      return replaceIn(fields.sceneBook, target.id, (scene) => ({ ...scene, content: text }));
    case "loreContent":
      return replaceIn(fields.lorebook, target.id, (entry) => ({ ...entry, content: text }));
    case "playerPrompt":
      return replaceIn(fields.players, target.id, (player) => ({ ...player, prompt: text }));
    default: {
      const field = CHARACTER_FIELDS[target.kind];
      if (!field) return false;
      return replaceIn(fields.characters, target.id, (character) => ({
        ...character,
        [field]: text,
      }));
    }
  }
}
