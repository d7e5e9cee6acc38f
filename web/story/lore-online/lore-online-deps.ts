import type { ReadonlySignal } from "@preact/signals";
import type { ChatRecord, LoreEntry } from "../../records";
import type { AppDialogs } from "../../shell/dialogs";
import type { Language } from "../../shell/languages";
import type { LoreProfiles } from "../lore-chat-state";
import type { LoreAddition } from "./lore-entry-import";
import type { LoreOnlineCells } from "./lore-online-cells";

// What the online lore reaches outside itself: the lorebook's records read-only, and the
// workspace's own operations as callbacks.

export interface LoreOnlineDeps {
  readonly lorebook: ReadonlySignal<readonly LoreEntry[]>;
  readonly chats: ReadonlySignal<readonly ChatRecord[]>;
  readonly openChat: ReadonlySignal<ChatRecord | null>;
  readonly profiles: () => LoreProfiles;
  readonly language: ReadonlySignal<Language>;
  /** The view's state; the page creates it at start-up for its resume record. */
  readonly cells: LoreOnlineCells;
  /** The workspace's selected entry id ("" for none). */
  readonly selectedEntryId: ReadonlySignal<string>;
  /** Applies the lorebook and chats with the new entry in one change and selects the entry. */
  readonly addLoreEntry: (addition: LoreAddition) => void;
  /** Selects an existing entry in the workspace. */
  readonly selectEntry: (entryId: string) => void;
  /** Sets an entry's lore language (the upload's original language). */
  readonly setEntryLanguage: (entryId: string, code: string) => void;
  readonly dialogs: Pick<AppDialogs, "showMessage" | "showConfirm">;
  readonly openTrustedLink: (key: "loreWebsite") => Promise<void>;
  readonly makeId: (prefix: string) => string;
}
