import type { ReadonlySignal } from "@preact/signals";
import type { AppDialogs } from "../../shell/dialogs";
import type { Language } from "../../shell/languages";
import type { ChatCells, ProfileCells, LayoutCells } from "../chat-cells";
import type { ChatStoryHooks } from "../../records";
import type { PicturePlatform } from "./picture-platform";
import type { ProfileFileHooks } from "../profile-files/profile-file-transfer";

// What the profile panel reaches outside itself. The page hands in its cells and the entry
// points of the features the panel opens; tests hand in fresh cells and recording hooks.

export type ChatOverviewScope = "all" | "profile";

/** The chat overview as the panel's chats block uses it. */
export interface ProfileChatsSource {
  /** The overview's heading for the selected profile of the open tab. */
  readonly profileScopeTitle: ReadonlySignal<string>;
  /** How many chats the overview lists for that profile. */
  readonly profileChatCount: ReadonlySignal<number>;
  openChatOverview(scope: ChatOverviewScope): void;
}

export interface ProfilePanelDeps {
  readonly profiles: ProfileCells;
  readonly chats: Pick<ChatCells, "chats" | "activeChatId" | "senderMenuOpen">;
  readonly layout: Pick<LayoutCells, "openSelectionMenu" | "openCompactMenu">;
  readonly language: ReadonlySignal<Language>;
  readonly dialogs: AppDialogs;
  /** The story rules a changed chat is checked against. */
  readonly story: ChatStoryHooks;
  /** The rules across all records, run after a profile list changed. */
  normalizeAllState(): void;
  /** Opens (or creates) the chat of the current selection. */
  openContextChat(): void;
  openLoreBook(entryId: string | null): void;
  /** The definition editor; without it the panel offers no definition button. */
  readonly openProfileEditor?: (kind: "char" | "player") => void;
  readonly chatOverview: ProfileChatsSource;
  /** The file chooser and drawing surface; the browser's own when not given. */
  readonly picturePlatform?: PicturePlatform;
  /** Saving and loading profile files; without them the panel offers no file buttons. */
  readonly profileFiles?: ProfileFileHooks;
}
