import type { Signal } from "@preact/signals";
import type { SceneDraftCells } from "../../story/scene-book";
import type { ResumeAdapter } from "../../shell/resume";
import { signalCell } from "./signal-cell";

// The scene book: its workspace flag, the draft generator with its notes and mode, and the
// variation waiting below the scene's text.

export function sceneBookResume(
  sceneBookOpen: Signal<boolean>,
  drafts: SceneDraftCells,
): ResumeAdapter {
  return {
    workspaces: { "scene-book": signalCell(sceneBookOpen) },
    cells: {
      showDraftGenerator: signalCell(drafts.showDraftGenerator),
      sceneDraftText: signalCell(drafts.sceneDraftText),
      sceneDraftMode: signalCell(drafts.sceneDraftMode),
      rewrittenText: signalCell(drafts.rewrittenText),
    },
  };
}
