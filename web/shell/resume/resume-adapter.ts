import type {
  ResumeCellField,
  ScrollArea,
  UiResumeState,
  WorkspaceFlagName,
} from "./resume-record";

// What one feature hands the resume record: the cells it owns, the lookups of its records that
// the restoring rules ask, its scroll container and its workspace flags. A feature the page does
// not have hands nothing; its fields are still kept in the record with their defaults.

export interface ResumeCell<T> {
  readonly get: () => T;
  readonly set: (value: T) => void;
}

/** A field's cell: what it reads goes through the field's rule before it is recorded. */
export interface ResumeFieldCell<T> {
  readonly get: () => unknown;
  readonly set: (value: T) => void;
}

export type ResumeCells = {
  readonly [K in ResumeCellField]?: ResumeFieldCell<UiResumeState[K]>;
} & {
  /** The chat the sender selection belongs to; it takes the restored open chat. */
  readonly senderSelectionChatId?: ResumeCell<string>;
};

/** The questions the restoring rules ask of the loaded records, against the cells as they stand. */
export interface ResumeRecords {
  readonly hasCharacter: (id: string) => boolean;
  readonly hasPlayer: (id: string) => boolean;
  readonly hasGroup: (id: string) => boolean;
  readonly hasChat: (id: string) => boolean;
  readonly hasScene: (id: string) => boolean;
  readonly hasLoreEntry: (id: string) => boolean;
  readonly hasTheaterSession: (id: string) => boolean;
  /** The first character's id, or "" without characters. */
  readonly firstCharacterId: () => string;
  /** The number of messages of this chat; null when there is no such chat. */
  readonly chatMessageCount: (chatId: string) => number | null;
  /** Whether the open chat exists and is a free chat. */
  readonly isOpenChatFree: () => boolean;
  /** Whether a theater session is open. */
  readonly isTheaterSessionOpen: () => boolean;
  /** Whether the open theater session has a message with this id. */
  readonly openTheaterSessionHasMessage: (messageId: string) => boolean;
}

export interface ResumeScrollTarget {
  /** The container's scroll offset now; null while it is not drawn. */
  readonly offset: () => number | null;
  /** Puts the drawn container at this offset; nothing while it is not drawn. */
  readonly restore: (top: number) => void;
}

export interface ResumeAdapter {
  readonly cells?: ResumeCells;
  readonly workspaces?: { readonly [K in WorkspaceFlagName]?: ResumeCell<boolean> };
  readonly records?: Partial<ResumeRecords>;
  readonly scroll?: { readonly [K in ScrollArea]?: ResumeScrollTarget };
  /** Closes what is never restored (dialogs over the chat, a running turn) after applying. */
  readonly closeUnrestored?: () => void;
  /** What needs the drawn view once the offsets are back (a modal shown, a status, a size). */
  readonly afterViewRestored?: () => void;
}

/** The adapters of all features as one; a later adapter's entry replaces an earlier one's. */
export interface MergedResumeAdapter {
  readonly cells: ResumeCells;
  readonly workspaces: { readonly [K in WorkspaceFlagName]?: ResumeCell<boolean> };
  readonly records: Partial<ResumeRecords>;
  readonly scroll: { readonly [K in ScrollArea]?: ResumeScrollTarget };
  readonly closeUnrestored: readonly (() => void)[];
  readonly afterViewRestored: readonly (() => void)[];
}

export function mergeResumeAdapters(adapters: readonly ResumeAdapter[]): MergedResumeAdapter {
  const present = <T>(list: readonly (T | undefined)[]) =>
    list.filter((item): item is T => item !== undefined);
  return {
    cells: Object.assign({}, ...adapters.map((adapter) => adapter.cells)) as ResumeCells,
    workspaces: Object.assign({}, ...adapters.map((adapter) => adapter.workspaces)) as Record<
      WorkspaceFlagName,
      ResumeCell<boolean>
    >,
    records: Object.assign({}, ...adapters.map((adapter) => adapter.records)) as ResumeRecords,
    scroll: Object.assign({}, ...adapters.map((adapter) => adapter.scroll)) as Record<
      ScrollArea,
      ResumeScrollTarget
    >,
    closeUnrestored: present(adapters.map((adapter) => adapter.closeUnrestored)),
    afterViewRestored: present(adapters.map((adapter) => adapter.afterViewRestored)),
  };
}
