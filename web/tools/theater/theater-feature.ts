// The AI theater put together: the turn engine, the stage's following, the automatic run and
// the workspace, over the page's stored sessions.
import { createTheaterAutoRun } from "./theater-auto-run";
import { createTheaterEngine } from "./theater-engine";
import type { TheaterEngineDeps } from "./theater-engine-deps";
import type { TheaterRunState } from "./theater-run-state";
import { createTheaterScroll } from "./theater-scroll";
import { createTheaterWorkspace, type TheaterWorkspaceDeps } from "./theater-workspace";

export type TheaterDeps = Omit<TheaterEngineDeps, "scroll"> &
  Omit<TheaterWorkspaceDeps, "engine" | "autoRun" | "scroll">;

export function createTheater(deps: TheaterDeps, run?: TheaterRunState) {
  let autoRunning = () => false;
  const scroll = createTheaterScroll(() => autoRunning());
  const engine = createTheaterEngine(
    {
      ...deps,
      scroll: { toEnd: scroll.scrollTheaterToEnd, toTurn: scroll.scrollToTheaterMessage },
    },
    run,
  );
  autoRunning = () => engine.theaterAutoRunning.peek();
  const autoRun = createTheaterAutoRun({
    engine,
    scroll,
    activeSession: () => workspace.activeTheaterSession.peek(),
    language: () => deps.language.peek(),
  });
  const workspace = createTheaterWorkspace({ ...deps, engine, scroll, autoRun });
  return { engine, scroll, autoRun, workspace };
}

export type Theater = ReturnType<typeof createTheater>;
