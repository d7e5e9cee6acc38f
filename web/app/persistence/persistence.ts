import { invoke } from "../../shell/bridge";
import type { HeldText, Sending } from "../../shell/transport";
import {
  PERSISTED_KEYS,
  collectState,
  createStateEncoder,
  type AppState,
  type AppStateSnapshot,
  type EncodedEntry,
  type StatePiece,
  type UiResumeState,
} from "../state";
import { createAheadOfSave } from "./ahead-of-save";
import { createDebouncedSave } from "./debounced-save";
import { createLoadedState } from "./loaded-state";
import { createPendingKeys } from "./pending-keys";
import { createSaveFailureReport, type ShowMessage } from "./save-failure";
import { createSaveQueue } from "./save-queue";
import { createStateReads } from "./state-reads";

// How the page's state reaches the store: every save stores all 43 values in one batch, which
// the native side commits in one transaction; there is no per-record write. Values already stored
// by an earlier save are not sent again, and the chats travel as their records' texts, each sent
// once, so the cost of a save follows what changed and not the size of the stored chats. What the
// load read counts as stored already; the chats it read are held against the stored text in the
// page's idle time, so the first save does not send them again either, and those that differ are
// sent ahead of it in idle time too.

export interface PersistenceDeps {
  state: AppState;
  showMessage: ShowMessage;
  /** The resume record of this moment, built by the resume feature from its cells. */
  buildUiResumeState: () => UiResumeState;
  /** Runs `step` in the page's idle periods until it answers false. */
  runInIdleTime: (step: () => boolean) => void;
}

export type Persistence = ReturnType<typeof createPersistence>;

/**
 * A save's texts cross with a turn for the page between their parts: the user works on while
 * it runs, and a picture of 30 MiB sent in one go would hold the page for half a second.
 */
function asSaveTexts(texts: readonly HeldText[]): Sending {
  return { texts, yieldBetweenParts: true };
}

const CHATS_KEY = PERSISTED_KEYS.find(([, field]) => field === "chats")?.[0] ?? "";

export function createPersistence({
  state,
  showMessage,
  buildUiResumeState,
  runInIdleTime,
}: PersistenceDeps) {
  const { shell } = state;
  const language = () => shell.lang.peek();
  const loaded = createLoadedState(createStateReads(language));
  const reportSaveFailure = createSaveFailureReport(showMessage, language);
  const stateEntries = createStateEncoder();
  const pendingKeys = createPendingKeys();
  const enqueue = createSaveQueue();

  async function writeBatch(entries: readonly EncodedEntry[]): Promise<void> {
    const write = pendingKeys.prepare(entries);
    if (!write) return;
    try {
      await Promise.all(
        write.recordTexts.map(({ ids, texts }) =>
          invoke<null>("hold_state_pieces", { ids }, asSaveTexts(texts)),
        ),
      );
      await invoke<null>("save_state_pieces", { ...write.request });
    } catch (error) {
      write.failed();
      throw error;
    }
    write.stored();
  }

  async function holdAhead(pieces: readonly StatePiece[]): Promise<void> {
    const hold = pendingKeys.holdAhead(pieces);
    if (!hold) return;
    await invoke<null>("hold_state_pieces", { ids: hold.ids }, asSaveTexts(hold.texts));
    hold.held();
  }

  function collect(): AppStateSnapshot {
    return collectState(state, buildUiResumeState());
  }

  /** Nothing is saved before a clean load, nor while a first-start choice is pending. */
  function canSave(): boolean {
    return (
      shell.stateLoaded.value &&
      !shell.languagePickerOpen.value &&
      !shell.inputModeSetupPending.value
    );
  }

  /** Writes the snapshot as one batch; the entries are taken now, the write waits its turn. */
  function saveAllState(snapshot: AppStateSnapshot = collect()): Promise<void> {
    const entries = stateEntries.encode(snapshot);
    return enqueue(() => writeBatch(entries));
  }

  /** At the end of a clean load: the values it read are the stored ones. */
  function adoptLoadedState(): void {
    const { stored, lists } = loaded.take();
    const heldLargeTexts = new Map(
      [...lists].map(([key, list]) => [key, Object.values(list.largeTexts).flat()]),
    );
    pendingKeys.adopt(stored, heldLargeTexts);
    const chats = lists.get(CHATS_KEY);
    if (!chats) return;
    stateEntries.adoptStoredChats(state.chats.chats.peek(), chats);
    const sendAhead = createAheadOfSave({
      chats: () => state.chats.chats.peek(),
      encodeChat: stateEntries.encodeChat,
      // A failed call is only logged by the queue: the save sends those texts itself.
      send: (pieces) => void enqueue(() => holdAhead(pieces)).catch(() => undefined),
    });
    runInIdleTime(() => stateEntries.checkStoredChat() || sendAhead());
  }

  /** Saves all state at once and reports a failure itself; never fails. */
  function saveNow(): Promise<void> {
    return saveAllState().catch(reportSaveFailure);
  }

  const debouncedSave = createDebouncedSave({
    canSave,
    watchFlags: () => Object.values(state.workspaces).map((flag) => flag.value),
    collect,
    save: (snapshot) => {
      saveAllState(snapshot).catch(reportSaveFailure);
    },
  });

  /** Applies a change and saves it at once, without waiting for the debounce. */
  function commitAndSave(change: () => void): Promise<void> {
    debouncedSave.cancelPending();
    change();
    return saveNow();
  }

  /** Writes one setting on its own; a failure is reported, never thrown. */
  async function saveSetting(key: string, value: string): Promise<void> {
    pendingKeys.forget(key);
    loaded.forget(key);
    try {
      await invoke("save_state", { key, value });
    } catch (error) {
      await reportSaveFailure(error);
    }
  }

  return {
    ...loaded.reads,
    adoptLoadedState,
    collectState: collect,
    canSave,
    saveAllState,
    saveNow,
    commitAndSave,
    saveSetting,
    reportSaveFailure,
    cancelPendingSave: debouncedSave.cancelPending,
    dispose: debouncedSave.dispose,
  };
}
