// The games of the menu, in menu order: one row per game. Each game's component gets the same
// inputs from the overlay.
import { ConnectFourGame } from "./connect-four/ConnectFourGame";
import type { WaitingGameEntry } from "./frame/game-inputs";
import { Game2048 } from "./game2048/Game2048";
import { LightsOutGame } from "./lights-out/LightsOutGame";
import { MemoryGame } from "./memory/MemoryGame";
import { MinesweeperGame } from "./minesweeper/MinesweeperGame";
import { PacmanEntry, SnakeEntry, SokobanEntry, StixEntry, TetrisEntry } from "./result-games";

export const WAITING_GAMES: readonly WaitingGameEntry[] = [
  { id: "memory", format: "4 × 4", titleKey: "memory", Game: MemoryGame },
  { id: "minesweeper", format: "9 × 9", titleKey: "minesweeper", Game: MinesweeperGame },
  { id: "2048", format: "4 × 4", titleKey: "game2048", Game: Game2048 },
  { id: "lights-out", format: "5 × 5", titleKey: "lightsOut", Game: LightsOutGame },
  { id: "connect-four", format: "7 × 6", titleKey: "connectFour", Game: ConnectFourGame },
  { id: "tetris", format: "10 × 20", titleKey: "tetris", Game: TetrisEntry },
  { id: "sokoban", format: "10", titleKey: "sokoban", Game: SokobanEntry },
  { id: "snake", format: "16 × 16", titleKey: "snake", Game: SnakeEntry },
  { id: "stix", format: "28 × 20", titleKey: "stix", Game: StixEntry },
  { id: "pacman", format: "19 × 19", titleKey: "pacman", Game: PacmanEntry },
];

/** A view that names no listed game shows this one, when it is listed. */
export const FALLBACK_GAME_ID = "tetris";

/** The game a view shows: its own row, else the fallback's, else none (the menu). */
export function gameOfView(view: string, games = WAITING_GAMES): WaitingGameEntry | null {
  if (view === "menu") return null;
  return (
    games.find((game) => game.id === view) ??
    games.find((game) => game.id === FALLBACK_GAME_ID) ??
    null
  );
}
