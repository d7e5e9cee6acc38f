import type { EscapeOrder } from "../../shell/dialogs";
import { partOnFirstUse } from "../../shell/on-first-use";
import { createTheaterViewCells } from "../../tools";
import type { LoadedTheaterDeps } from "./loaded-theater";

// The AI theater as the first screen knows it: the workspace's view cells for the resume record,
// and opening, stopping and closing it. Its logic and view load on first use (loaded-theater.tsx);
// before they are there, nothing of the theater runs, so there is nothing to stop.

export function createPageTheater(deps: LoadedTheaterDeps) {
  const { theaterOpen } = deps.state.workspaces;
  const cells = createTheaterViewCells();
  const code = partOnFirstUse(async () => {
    const { createLoadedTheater } = await import("./loaded-theater");
    return createLoadedTheater(deps, cells);
  });
  const loaded = () => code.module.peek();

  /** Opens the workspace on an active performance; its frame shows while its code loads. */
  function openTheater() {
    const ready = loaded();
    if (ready !== null) {
      ready.theater.workspace.ensureActiveTheaterSession();
      return;
    }
    theaterOpen.value = true;
    void code.load().then(() => {
      if (theaterOpen.peek()) loaded()?.theater.workspace.ensureActiveTheaterSession();
    });
  }

  function stopTheater(showStatus: boolean) {
    loaded()?.theater.engine.stopTheater(showStatus);
  }

  /** Stops the theater and closes the workspace with an immediate save. */
  function closeTheater() {
    const ready = loaded();
    if (ready !== null) return ready.theater.workspace.closeTheater();
    return deps.commitAndSave(() => {
      theaterOpen.value = false;
    });
  }

  function registerEscape(order: EscapeOrder) {
    order.register("theater", {
      isOpen: () => theaterOpen.peek(),
      onEscape: () => void closeTheater(),
    });
  }

  return {
    code,
    cells,
    run: deps.run,
    /** The stage history's scroll offset; the history is drawn only once the code is there. */
    history: {
      offset: () => loaded()?.theater.scroll.historyOffset() ?? 0,
      restore: (top: number) => {
        loaded()?.theater.scroll.restoreHistoryOffset(top);
      },
    },
    openTheater,
    stopTheater,
    registerEscape,
  };
}

export type PageTheater = ReturnType<typeof createPageTheater>;
