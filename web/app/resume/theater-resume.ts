import type { Signal } from "@preact/signals";
import type { ResumeAdapter } from "../../shell/resume";
import type { Theater, TheaterRunState } from "../../tools";
import { signalCell } from "./signal-cell";

// The AI theater: its workspace flag, the stage's view and panels, the turn being edited and the
// history's offset. A run never survives a restart: no automatic run, no running turn and no
// pending stop request.

export function theaterResume(
  theater: Theater,
  run: TheaterRunState,
  theaterOpen: Signal<boolean>,
): ResumeAdapter {
  const { workspace, scroll } = theater;
  return {
    workspaces: { theater: signalCell(theaterOpen) },
    cells: {
      theaterView: signalCell(workspace.theaterView),
      theaterSelectedCharacterId: signalCell(workspace.theaterSelectedCharacterId),
      theaterControlPanelCollapsed: signalCell(workspace.theaterControlPanelCollapsed),
      theaterCompactDirectorOpen: signalCell(workspace.theaterCompactDirectorOpen),
      theaterEditingMessageId: signalCell(workspace.theaterEditingMessageId),
      theaterEditingText: signalCell(workspace.theaterEditingText),
    },
    scroll: {
      theater: { offset: scroll.historyOffset, restore: scroll.restoreHistoryOffset },
    },
    closeUnrestored: () => {
      run.theaterAutoRunning.value = false;
      run.theaterTurnRunning.value = false;
      run.theaterStopRequested.value = false;
    },
  };
}
