import type { WaitingGames } from "../ai";
import type { EscapeOrder } from "../shell/dialogs";

/** Escape closes the open games at their place in the page's order of overlays. */
export function registerWaitingGamesEscape(escapeOrder: EscapeOrder, games: WaitingGames) {
  return escapeOrder.register("waitingGames", {
    isOpen: () => games.waitingGamesOpen.peek(),
    onEscape: games.closeWaitingGames,
  });
}
