// What the theater workspace shows, kept apart from its logic: the page's resume record reads
// and restores these cells from the first screen on, before the workspace's code has loaded.
import { signal } from "@preact/signals";

export type TheaterView = "setup" | "stage";

export function createTheaterViewCells() {
  return {
    theaterView: signal<TheaterView>("setup"),
    theaterSelectedCharacterId: signal(""),
    theaterControlPanelCollapsed: signal(false),
    theaterCompactDirectorOpen: signal(false),
    theaterEditingMessageId: signal(""),
    theaterEditingText: signal(""),
  };
}

export type TheaterViewCells = ReturnType<typeof createTheaterViewCells>;
