import { emptyStoryline, fingerprintMessages, normalizeStoryline } from "../story";
import {
  type StorylineState,
  branchRootId,
  type ChatCheckpoint,
  type ChatRecord,
  type ChatStoryHooks,
  normalizeFreeChatSettings,
  copyMessages,
} from "../records";
import { makeId } from "../shell/ids";
import { languageOrGerman, pickEnglish } from "../shell/languages";
import { branchTexts } from "./branch-texts";
import { cutText } from "../shell/record-helpers";

// Branches keep an older state of a chat untouched: whatever would change a message that has
// later messages goes into a new chat of the same family instead. These builders make the new
// records; the actions put them into the chat list.

/** A name or title given by the user: trimmed and cut to this many characters. */
export const BRANCH_NAME_MAX_CHARS = 120;

export function cutBranchName(text: string): string {
  return cutText(text.trim(), BRANCH_NAME_MAX_CHARS);
}

export function familyOf(chat: ChatRecord, chats: readonly ChatRecord[]): ChatRecord[] {
  const root = branchRootId(chat);
  return chats.filter((other) => branchRootId(other) === root);
}

/** The chat's title, " · ", the word for branch and the size of its family, the root included. */
export function defaultBranchTitle(
  chat: ChatRecord,
  chats: readonly ChatRecord[],
  language: string,
): string {
  const count = familyOf(chat, chats).length;
  return `${chat.title} · ${branchTexts(language).branchWord} ${count}`;
}

// Written in German and English only; every other language reads the English text.
const REBUILD_BRANCH_STORY = {
  de: "Dieser Zweig besitzt einen abweichenden Verlauf. Die bisherige Handlung muss für ihn neu aufgebaut werden.",
  en: "This branch has a different path. Story so far must be rebuilt for this branch.",
};

function fitsBranch(story: StorylineState, messages: ChatRecord["messages"]): boolean {
  const covered = story.coveredMessageCount;
  if (story.needsRebuild || covered > messages.length) return false;
  return covered === 0 || story.sourceFingerprint === fingerprintMessages(messages, covered);
}

/** The story so far a branch with these messages starts with. */
export function branchStoryline(
  chat: ChatRecord,
  messages: ChatRecord["messages"],
  language: string,
): StorylineState {
  const lang = languageOrGerman(language);
  const story = normalizeStoryline(chat.storyline, lang);
  if (fitsBranch(story, messages)) {
    return {
      ...story,
      pendingText: "",
      pendingLanguage: "",
      pendingReason: "",
      pendingCoveredMessageCount: 0,
      pendingSourceFingerprint: "",
      pendingSegments: [],
      warnings: [],
      verificationErrors: [],
      segments: story.segments.filter((segment) => segment.endMessageIndex <= messages.length),
    };
  }
  const fresh = emptyStoryline(lang);
  const needsRebuild =
    chat.mode === "roleplay" && messages.some((message) => message.role !== "system");
  if (!needsRebuild) return fresh;
  return {
    ...fresh,
    needsRebuild: true,
    lastError: pickEnglish(REBUILD_BRANCH_STORY, lang),
  };
}

export interface BranchSpec {
  messages: ChatRecord["messages"];
  storyline: StorylineState;
  checkpointId: string | null;
  title: string;
  /** The time now, as ISO text. */
  at: string;
}

/** A new chat continuing `source` independently from the given messages. */
export function buildBranch(
  source: ChatRecord,
  spec: BranchSpec,
  chats: readonly ChatRecord[],
  language: string,
  story: ChatStoryHooks,
): ChatRecord {
  const title = cutBranchName(spec.title) || defaultBranchTitle(source, chats, language);
  return {
    ...source,
    id: makeId("chat"),
    title,
    messages: copyMessages(spec.messages),
    aiParams: { ...source.aiParams },
    freeChatSettings: normalizeFreeChatSettings(source.freeChatSettings),
    loreEntryStates: story.normalizeLoreStates(source.loreEntryStates),
    storyline: story.copyStoryline(spec.storyline),
    checkpoints: [],
    branch: {
      rootChatId: branchRootId(source),
      parentChatId: source.id,
      parentCheckpointId: spec.checkpointId,
      createdAt: spec.at,
      forkMessageCount: spec.messages.length,
    },
    createdAt: spec.at,
    updatedAt: spec.at,
  };
}

/** A saved state of the chat: its messages, story, scene picture, location and lore states. */
export function buildCheckpoint(
  chat: ChatRecord,
  name: string,
  content: Pick<ChatCheckpoint, "messages" | "storyline">,
  at: string,
  story: ChatStoryHooks,
): ChatCheckpoint {
  return {
    id: makeId("checkpoint"),
    name,
    createdAt: at,
    messages: copyMessages(content.messages),
    storyline: story.copyStoryline(content.storyline),
    sceneImage: chat.sceneImage,
    activeLocationLoreId: chat.activeLocationLoreId,
    loreEntryStates: story.normalizeLoreStates(chat.loreEntryStates),
  };
}

/** The name a checkpoint gets from the draft, or the numbered default when the draft is blank. */
export function checkpointName(draft: string, chat: ChatRecord, language: string): string {
  const name =
    draft.trim() || `${branchTexts(language).checkpointsInThisChat} ${chat.checkpoints.length + 1}`;
  return cutBranchName(name);
}

/** The other chats of the open chat's family, without the family's root. */
export function branchSiblings(open: ChatRecord, chats: readonly ChatRecord[]): ChatRecord[] {
  const root = branchRootId(open);
  return familyOf(open, chats).filter((chat) => chat.id !== open.id && chat.id !== root);
}

/** Who takes over when a branch goes: its parent, else the family's root, else any relative. */
export function branchSuccessor(
  branch: ChatRecord,
  chats: readonly ChatRecord[],
): ChatRecord | null {
  const others = chats.filter((chat) => chat.id !== branch.id);
  const parentId = branch.branch?.parentChatId;
  const parent = others.find((chat) => chat.id === parentId);
  const root = others.find((chat) => chat.id === branchRootId(branch));
  const relative = others.find((chat) => branchRootId(chat) === branchRootId(branch));
  return parent ?? root ?? relative ?? null;
}

/** The chat list without the branch; its children hang from its parent (else the root) now. */
export function removeBranch(
  branch: ChatRecord,
  chats: readonly ChatRecord[],
  at: string,
): ChatRecord[] {
  const others = chats.filter((chat) => chat.id !== branch.id);
  const parentId = branch.branch?.parentChatId;
  const rootId = branchRootId(branch);
  const newParent =
    (others.some((chat) => chat.id === parentId) ? parentId : null) ??
    (others.some((chat) => chat.id === rootId) ? rootId : null);
  return others.map((chat) =>
    chat.branch?.parentChatId === branch.id
      ? {
          ...chat,
          branch: { ...chat.branch, parentChatId: newParent, parentCheckpointId: null },
          updatedAt: at,
        }
      : chat,
  );
}
