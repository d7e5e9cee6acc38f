import { partOnFirstUse } from "../../shell/on-first-use";
import { createLoreOnlineCells } from "../../story";
import type { LoadedLoreOnlineDeps } from "./loaded-lore-online";

// The lorebook's online view as the first screen knows it: the view's cells for the resume
// record. Its logic and views load with the lorebook (loaded-lore-online.tsx).

export function createPageLoreOnline(deps: LoadedLoreOnlineDeps) {
  const { state } = deps;
  const cells = createLoreOnlineCells(state.shell.lang.peek(), state.workspaces.loreWebOpen);
  const code = partOnFirstUse(async () => {
    const { createLoadedLoreOnline } = await import("./loaded-lore-online");
    return createLoadedLoreOnline(deps, cells);
  });
  return { cells, code };
}

export type PageLoreOnline = ReturnType<typeof createPageLoreOnline>;
