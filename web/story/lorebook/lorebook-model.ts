import { batch, computed, type ReadonlySignal, type Signal } from "@preact/signals";
import type {
  CharacterGroup,
  CharacterProfile,
  ChatRecord,
  EffectiveLoreEntry,
  LoreCategory,
  LoreEntry,
  PlayerProfile,
  ProfileRef,
} from "../../records";
import type { AppDialogs } from "../../shell/dialogs";
import { makeId as randomId } from "../../shell/ids";
import type { Language } from "../../shell/languages";
import { cutText } from "../../shell/record-helpers";
import { applyChatLoreStates, type LoreProfiles } from "../lore-chat-state";
import {
  setActiveLocation,
  setLocationMembership,
  setLoreCategory,
  setLoreEnabledForChat,
  setLoreEntryLanguage,
  setParentLocation,
  uniqueLoreName,
  type LoreCells,
} from "../lore-editing";
import {
  LORE_CONTENT_MAX_CHARS,
  LORE_KEYWORDS_MAX_CHARS,
  LORE_NAME_MAX_CHARS,
} from "../lore-records";
import type { LoreDraftCells } from "./lore-draft-cells";
import {
  checkLoreName,
  newLoreEntry,
  renamedEntry,
  withEntryAdded,
  withEntryRemoved,
  type LoreWorldLists,
} from "./lore-entry-changes";
import { confirmDeleteText, LORE_TEXTS, nameTooLongText } from "./lore-texts";

// The lorebook workspace's actions over the page's cells. Whole-entry changes land in one
// update of the lorebook and the chats, so an automatic save never stores half of one; per-chat
// switches and roles always act on the open chat.

export interface LoreBookDeps {
  readonly lorebook: Signal<readonly LoreEntry[]>;
  readonly activeLoreId: Signal<string>;
  readonly chats: Signal<readonly ChatRecord[]>;
  readonly openChat: ReadonlySignal<ChatRecord | null>;
  readonly profiles: {
    readonly characters: ReadonlySignal<readonly CharacterProfile[]>;
    readonly players: ReadonlySignal<readonly PlayerProfile[]>;
    readonly groups: ReadonlySignal<readonly CharacterGroup[]>;
  };
  readonly language: ReadonlySignal<Language>;
  readonly loreBookOpen: Signal<boolean>;
  /** The online catalogue's view, shown instead of the editor while set. */
  readonly loreWebOpen: Signal<boolean>;
  readonly drafts: LoreDraftCells;
  readonly dialogs: Pick<AppDialogs, "showMessage" | "showConfirm" | "showPrompt">;
  readonly commitAndSave: (change: () => void) => Promise<void>;
  /** Switches the left panel to its lore tab. */
  readonly showLoreTab: () => void;
  readonly makeId?: (prefix: string) => string;
}

export type LocationRoleList = "locationOwners" | "locationResidents";

export function createLoreBook(deps: LoreBookDeps) {
  const { lorebook, activeLoreId, chats, openChat, drafts, dialogs } = deps;
  const makeId = deps.makeId ?? randomId;

  const profiles = computed<LoreProfiles>(() => ({
    characters: deps.profiles.characters.value,
    players: deps.profiles.players.value,
    groups: deps.profiles.groups.value,
  }));
  const selectedEntry = computed(
    () => lorebook.value.find((entry) => entry.id === activeLoreId.value) ?? null,
  );
  /** The open chat's view of the lorebook; null without an open chat. */
  const openChatEntries = computed<readonly EffectiveLoreEntry[] | null>(() => {
    const chat = openChat.value;
    return chat ? applyChatLoreStates(chat, lorebook.value, profiles.value) : null;
  });
  const canClose = computed(() => !drafts.isLoreDrafting.value);

  function loreCells(): LoreCells {
    return { lorebook, chats, profiles: profiles.peek(), language: deps.language.peek() };
  }

  function openChatId(): string | null {
    return openChat.peek()?.id ?? null;
  }

  function writeWorld(world: LoreWorldLists): void {
    lorebook.value = world.lorebook;
    chats.value = world.chats;
  }

  function hideGenerator(): void {
    drafts.showLoreGenerator.value = false;
    drafts.loreDraftText.value = "";
    drafts.loreDraftError.value = "";
  }

  /** Another entry in the editor: the online view closes and the generator starts afresh. */
  function selectLoreEntry(entryId: string): void {
    if (!lorebook.peek().some((entry) => entry.id === entryId)) return;
    batch(() => {
      activeLoreId.value = entryId;
      deps.loreWebOpen.value = false;
      hideGenerator();
    });
  }

  /** An entry that arrived from a file or the catalogue: selected, the generator afresh; the
   * online view stays where the user follows the download. */
  function selectArrivedEntry(entryId: string): void {
    batch(() => {
      activeLoreId.value = entryId;
      hideGenerator();
    });
  }

  function openLoreBook(entryId: string | null): void {
    const entries = lorebook.peek();
    const exists = (id: string | null) => entries.some((entry) => entry.id === id);
    batch(() => {
      deps.showLoreTab();
      if (entryId !== null && exists(entryId)) activeLoreId.value = entryId;
      else if (!exists(activeLoreId.peek())) activeLoreId.value = entries[0]?.id ?? "";
      deps.loreBookOpen.value = true;
    });
  }

  function showError(text: string): Promise<void> {
    return dialogs.showMessage(text, { title: LORE_TEXTS.dialogTitle, kind: "error" });
  }

  async function createLoreEntry(): Promise<void> {
    const answer = await dialogs.showPrompt(LORE_TEXTS.askNewName, "", {
      title: LORE_TEXTS.dialogTitle,
    });
    if (answer === null) return;
    const check = checkLoreName(answer);
    if (check.kind === "blank") return showError(LORE_TEXTS.blankNewName);
    if (check.kind === "tooLong") return showError(nameTooLongText(LORE_NAME_MAX_CHARS));
    const language = deps.language.peek();
    const name = uniqueLoreName(check.name, lorebook.peek(), language);
    const entry = newLoreEntry(makeId("lore"), name, language);
    batch(() => {
      writeWorld(
        withEntryAdded({ lorebook: lorebook.peek(), chats: chats.peek() }, entry, profiles.peek()),
      );
      selectLoreEntry(entry.id);
    });
  }

  async function renameLoreEntry(): Promise<void> {
    const entry = selectedEntry.peek();
    if (!entry) return;
    const answer = await dialogs.showPrompt(LORE_TEXTS.askRename, entry.name, {
      title: LORE_TEXTS.dialogTitle,
    });
    if (answer === null) return;
    const check = checkLoreName(answer);
    if (check.kind === "blank") return;
    if (check.kind === "tooLong") return showError(nameTooLongText(LORE_NAME_MAX_CHARS));
    const language = deps.language.peek();
    lorebook.value = lorebook
      .peek()
      .map((current) =>
        current.id === entry.id
          ? renamedEntry(current, check.name, profiles.peek(), language)
          : current,
      );
  }

  async function deleteLoreEntry(): Promise<void> {
    const entry = selectedEntry.peek();
    if (!entry) return;
    if (!(await dialogs.showConfirm(confirmDeleteText(entry.name)))) return;
    if (!lorebook.peek().some((current) => current.id === entry.id)) return;
    batch(() => {
      writeWorld(withEntryRemoved({ lorebook: lorebook.peek(), chats: chats.peek() }, entry.id));
      activeLoreId.value = lorebook.peek()[0]?.id ?? "";
      if (drafts.lorePreviewTargetId.peek() === entry.id) {
        drafts.loreRewrittenText.value = "";
        drafts.lorePreviewTargetId.value = "";
        drafts.loreDraftError.value = "";
      }
    });
  }

  function editEntry(entryId: string, change: Partial<Pick<LoreEntry, "keywords" | "content">>) {
    lorebook.value = lorebook
      .peek()
      .map((entry) => (entry.id === entryId ? { ...entry, ...change } : entry));
  }

  /** Only with an open chat: the per-chat switches and roles belong to one chat. */
  function inOpenChat(act: (chatId: string) => void): void {
    const chatId = openChatId();
    if (chatId !== null) act(chatId);
  }

  /** Save-and-close and Escape; refused while a lore draft is being generated. */
  function closeLoreBook(): Promise<void> {
    if (!canClose.peek()) return Promise.resolve();
    return deps.commitAndSave(() => {
      deps.loreBookOpen.value = false;
    });
  }

  return {
    lorebook,
    activeLoreId,
    openChat,
    language: deps.language,
    profiles,
    drafts,
    loreBookOpen: deps.loreBookOpen,
    loreWebOpen: deps.loreWebOpen,
    selectedEntry,
    openChatEntries,
    canClose,
    openLoreBook,
    selectLoreEntry,
    selectArrivedEntry,
    createLoreEntry,
    renameLoreEntry,
    deleteLoreEntry,
    closeLoreBook,
    setKeywords: (entryId: string, text: string) => {
      editEntry(entryId, { keywords: cutText(text, LORE_KEYWORDS_MAX_CHARS) });
    },
    setContent: (entryId: string, text: string) => {
      editEntry(entryId, { content: cutText(text, LORE_CONTENT_MAX_CHARS) });
    },
    setCategory: (entryId: string, category: LoreCategory) => {
      setLoreCategory(loreCells(), entryId, category);
    },
    setLanguage: (entryId: string, code: string) => {
      setLoreEntryLanguage(loreCells(), entryId, code);
    },
    setParent: (entryId: string, parentId: string | null) => {
      setParentLocation(loreCells(), entryId, parentId);
    },
    setEnabledInOpenChat: (entryId: string, enabled: boolean) => {
      inOpenChat((chatId) => {
        setLoreEnabledForChat(loreCells(), chatId, entryId, enabled);
      });
    },
    setMembership: (entryId: string, list: LocationRoleList, ref: ProfileRef, member: boolean) => {
      inOpenChat((chatId) => {
        setLocationMembership(loreCells(), chatId, entryId, list, ref, member);
      });
    },
    setActiveLocation: (entryId: string | null) => {
      inOpenChat((chatId) => {
        setActiveLocation(loreCells(), chatId, entryId);
      });
    },
  };
}

export type LoreBook = ReturnType<typeof createLoreBook>;
