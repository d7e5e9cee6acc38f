import type { Signal } from "@preact/signals";
import type { ResumeAdapter, ResumeScrollTarget } from "../../shell/resume";
import type { TheaterRunState, TheaterViewCells } from "../../tools";
import { signalCell } from "./signal-cell";

// The AI theater: its workspace flag, the stage's view and panels, the turn being edited and the
// history's offset. A run never survives a restart: no automatic run, no running turn and no
// pending stop request.

export interface TheaterResumeParts {
  readonly cells: TheaterViewCells;
  readonly run: TheaterRunState;
  readonly history: ResumeScrollTarget;
}

export function theaterResume(
  { cells, run, history }: TheaterResumeParts,
  theaterOpen: Signal<boolean>,
): ResumeAdapter {
  return {
    workspaces: { theater: signalCell(theaterOpen) },
    cells: {
      theaterView: signalCell(cells.theaterView),
      theaterSelectedCharacterId: signalCell(cells.theaterSelectedCharacterId),
      theaterControlPanelCollapsed: signalCell(cells.theaterControlPanelCollapsed),
      theaterCompactDirectorOpen: signalCell(cells.theaterCompactDirectorOpen),
      theaterEditingMessageId: signalCell(cells.theaterEditingMessageId),
      theaterEditingText: signalCell(cells.theaterEditingText),
    },
    scroll: { theater: history },
    closeUnrestored: () => {
      run.theaterAutoRunning.value = false;
      run.theaterTurnRunning.value = false;
      run.theaterStopRequested.value = false;
    },
  };
}
