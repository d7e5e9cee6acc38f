import type { Signal } from "@preact/signals";
import type { StorylineCells } from "../../story";
import type { ResumeAdapter } from "../../shell/resume";
import { signalCell } from "./signal-cell";

// The story so far: its workspace flag, the chat it shows and the text being edited there.

export function storylineResume(
  storylineOpen: Signal<boolean>,
  cells: Pick<StorylineCells, "modalChatId" | "draft">,
): ResumeAdapter {
  return {
    workspaces: { storyline: signalCell(storylineOpen) },
    cells: {
      storylineModalChatId: signalCell(cells.modalChatId),
      storylineDraft: signalCell(cells.draft),
    },
  };
}
