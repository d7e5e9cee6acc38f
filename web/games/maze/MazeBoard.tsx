import type { GameDirection } from "../arrow-keys";
import type { MazeGame } from "./maze-game";
import { DOOR, DOT, HOUSE, POWER_PELLET, WALL } from "./maze-layout";

// The 19 × 19 maze with its dots, the player, the ghosts and the fruit.

const TILE_CLASS: Record<number, string> = {
  [WALL]: "maze-tile is-wall",
  [DOT]: "maze-tile is-dot",
  [POWER_PELLET]: "maze-tile is-power",
  [HOUSE]: "maze-tile is-house",
  [DOOR]: "maze-tile is-door",
};

const GHOST_COLOURS = ["#ff6371", "#f6a1d8", "#66e3ed", "#ffc07f"];
const VULNERABLE = "#647ded";

const FACING: Record<GameDirection, number> = { up: 0, down: 180, left: -90, right: 90 };

export function MazeBoard({ game }: { game: MazeGame }) {
  // When two ghosts share a tile, the later one in the list is drawn.
  const ghostOnTile = new Map<number, number>();
  game.ghosts.forEach((ghost, place) => ghostOnTile.set(ghost.tile, place));
  const facing = game.direction ? FACING[game.direction] : FACING.right;
  return (
    <div class="maze-grid">
      {game.tiles.map((value, tile) => {
        const place = ghostOnTile.get(tile);
        return (
          <div key={tile} class={TILE_CLASS[value] ?? "maze-tile"}>
            {game.fruit && game.fruitTile === tile && <span class="maze-fruit">🍒</span>}
            {tile === game.player && (
              <span
                class={game.invulnerable > 0 ? "maze-player is-safe" : "maze-player"}
                style={{ transform: `rotate(${facing}deg)` }}
              />
            )}
            {place !== undefined && (
              <span
                class="maze-ghost"
                style={{
                  background: game.power > 0 ? VULNERABLE : GHOST_COLOURS[place],
                }}
              />
            )}
          </div>
        );
      })}
    </div>
  );
}
