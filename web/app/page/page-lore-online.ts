import { partOnFirstUse } from "../../shell/on-first-use";
import { createLoreOnlineCells } from "../../story";
import type { LoreOnlineStageDeps } from "./lore-online-stage";

// The lorebook's online view as the first screen knows it: the view's cells for the resume
// record. Its logic and views load with the lorebook (lore-online-stage.tsx).

export function createPageLoreOnline(deps: LoreOnlineStageDeps) {
  const { state } = deps;
  const cells = createLoreOnlineCells(state.shell.lang.peek(), state.workspaces.loreWebOpen);
  const stage = partOnFirstUse(async () => {
    const { createLoreOnlineStage } = await import("./lore-online-stage");
    return createLoreOnlineStage(deps, cells);
  });
  return { cells, stage };
}

export type PageLoreOnline = ReturnType<typeof createPageLoreOnline>;
