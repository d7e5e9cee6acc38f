import { signal } from "@preact/signals";

// The lore draft generator's cells. The generator writes into them; the lorebook hides the
// generator and clears its notes and error whenever another entry is selected, and drops a
// preview made for an entry that is deleted.

export function createLoreDraftCells() {
  return {
    showLoreGenerator: signal(false),
    /** The user's notes the generator expands. */
    loreDraftText: signal(""),
    loreDraftError: signal(""),
    isLoreDrafting: signal(false),
    /** The generated text waiting in the preview card. */
    loreRewrittenText: signal(""),
    /** The entry the preview was made for, or empty. */
    lorePreviewTargetId: signal(""),
  };
}

export type LoreDraftCells = ReturnType<typeof createLoreDraftCells>;
