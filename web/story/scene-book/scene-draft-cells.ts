import { signal } from "@preact/signals";

// The scene book's AI cells. The rewrite and the draft from notes write their result into
// `rewrittenText`, the variation below the scene's text; the scene book applies, copies or
// discards it, and clears it whenever the selection or the list of scenes changes.

export type SceneDraftMode = "standard" | "extreme";

export function createSceneDraftCells() {
  return {
    rewrittenText: signal(""),
    showDraftGenerator: signal(false),
    /** The user's notes a scene is drafted from. */
    sceneDraftText: signal(""),
    sceneDraftMode: signal<SceneDraftMode>("standard"),
    isSceneDrafting: signal(false),
    isSceneRewriting: signal(false),
  };
}

export type SceneDraftCells = ReturnType<typeof createSceneDraftCells>;
