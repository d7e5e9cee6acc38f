import type { Signal } from "@preact/signals";
import type { LoreOnline, LoreOnlineCells } from "../../story";
import type { LoreDraftCells } from "../../story/lorebook";
import type { ResumeAdapter } from "../../shell/resume";
import { signalCell } from "./signal-cell";

// The lorebook and its online view: the workspace flag, the online view's tab, search and
// language filter, the draft generator's notes and the preview waiting for its entry. The online
// view reopened after a restart loads the catalogue and the account as opening it by hand does,
// once its code is there.

export function loreBookResume(
  loreBookOpen: Signal<boolean>,
  drafts: LoreDraftCells,
  cells: LoreOnlineCells,
  loadedOnline: () => LoreOnline | null,
): ResumeAdapter {
  return {
    workspaces: { "lore-book": signalCell(loreBookOpen) },
    cells: {
      loreWebOpen: signalCell(cells.loreWebOpen),
      loreWebView: signalCell(cells.loreWebView),
      loreWebSearch: signalCell(cells.loreWebSearch),
      loreWebLanguage: signalCell(cells.loreWebLanguage),
      showLoreGenerator: signalCell(drafts.showLoreGenerator),
      loreDraftText: signalCell(drafts.loreDraftText),
      loreRewrittenText: signalCell(drafts.loreRewrittenText),
      lorePreviewTargetId: signalCell(drafts.lorePreviewTargetId),
    },
    afterViewRestored: () => {
      const online = loadedOnline();
      if (online === null || !cells.loreWebOpen.peek()) return;
      if (cells.loreCatalog.peek().length === 0) void online.loadLoreCatalog();
      void online.refreshLoreAccount();
    },
  };
}
