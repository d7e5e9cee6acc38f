import { fieldEnemyCells } from "./stix-enemies";
import { CLAIMED, CLAIMED_SLOW, LINE, TRAIL, cellIndex, type StixGame } from "./stix-level";

// The 28 × 20 field over the level's picture: open cells hide it, claimed ones let it show.

const VALUE_CLASS: Record<number, string> = {
  [LINE]: " is-line",
  [CLAIMED]: " is-claimed",
  [CLAIMED_SLOW]: " is-claimed-slow",
  [TRAIL]: " is-trail",
};

const BONUS_SYMBOL = { points: "★", shield: "◆", freeze: "❄" } as const;

export function StixBoard({ game }: { game: StixGame }) {
  const enemyCells = new Set(fieldEnemyCells(game));
  const borderCells = new Set(
    [game.quark, ...game.lineEnemies].map((enemy) => cellIndex(enemy.x, enemy.y)),
  );
  const player = cellIndex(game.player.x, game.player.y);
  return (
    <div class="stix-grid">
      {game.tiles.map((value, cell) => {
        let name = `stix-cell${VALUE_CLASS[value] ?? ""}`;
        if (enemyCells.has(cell)) name += " is-enemy";
        const bonus = game.bonus?.cell === cell ? game.bonus.kind : null;
        return (
          <div key={cell} class={name}>
            {bonus && <span class={`stix-bonus is-${bonus}`}>{BONUS_SYMBOL[bonus]}</span>}
            {borderCells.has(cell) && <span class="stix-border-enemy" />}
            {cell === player && (
              <span class={game.invulnerable > 0 ? "stix-player is-safe" : "stix-player"} />
            )}
          </div>
        );
      })}
    </div>
  );
}
