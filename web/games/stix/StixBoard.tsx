import { memo } from "preact/compat";
import { fieldEnemyCells } from "./stix-enemies";
import {
  CLAIMED,
  CLAIMED_SLOW,
  LINE,
  TRAIL,
  cellIndex,
  type StixBonusKind,
  type StixGame,
} from "./stix-level";

// The 28 × 20 field over the level's picture: open cells hide it, claimed ones let it show.
// A tick changes a handful of its 560 cells, so each cell draws again only when it changed.

const VALUE_CLASS: Record<number, string> = {
  [LINE]: " is-line",
  [CLAIMED]: " is-claimed",
  [CLAIMED_SLOW]: " is-claimed-slow",
  [TRAIL]: " is-trail",
};

const BONUS_SYMBOL = { points: "★", shield: "◆", freeze: "❄" } as const;

interface CellLook {
  name: string;
  bonus: StixBonusKind | null;
  borderEnemy: boolean;
  /** "none", or the player's look. */
  player: "none" | "player" | "safe";
}

const StixCell = memo(function StixCell({ name, bonus, borderEnemy, player }: CellLook) {
  return (
    <div class={name}>
      {bonus && <span class={`stix-bonus is-${bonus}`}>{BONUS_SYMBOL[bonus]}</span>}
      {borderEnemy && <span class="stix-border-enemy" />}
      {player !== "none" && (
        <span class={player === "safe" ? "stix-player is-safe" : "stix-player"} />
      )}
    </div>
  );
});

export function StixBoard({ game }: { game: StixGame }) {
  const enemyCells = new Set(fieldEnemyCells(game));
  const borderCells = new Set(
    [game.quark, ...game.lineEnemies].map((enemy) => cellIndex(enemy.x, enemy.y)),
  );
  const player = cellIndex(game.player.x, game.player.y);
  const playerLook = game.invulnerable > 0 ? "safe" : "player";
  return (
    <div class="stix-grid">
      {game.tiles.map((value, cell) => (
        <StixCell
          key={cell}
          name={`stix-cell${VALUE_CLASS[value] ?? ""}${enemyCells.has(cell) ? " is-enemy" : ""}`}
          bonus={game.bonus?.cell === cell ? game.bonus.kind : null}
          borderEnemy={borderCells.has(cell)}
          player={cell === player ? playerLook : "none"}
        />
      ))}
    </div>
  );
}
