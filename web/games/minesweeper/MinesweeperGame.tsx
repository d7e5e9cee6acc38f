import { useEffect, useMemo } from "preact/hooks";
import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { playGameSound } from "../frame/game-sound";
import { formatPlayTime } from "../frame/random-source";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { flaggedCount, MINE_COLUMNS, MINE_COUNT, type MineCell } from "./mine-board";
import { createMinesweeperGame, type MineMode } from "./minesweeper-game";
import { MINESWEEPER_STRINGS, type MinesweeperStrings } from "./minesweeper-strings";
import "./minesweeper.css";

function cellText(cell: MineCell): string {
  if (cell.flagged) return "⚑";
  if (!cell.revealed) return "";
  if (cell.mine) return "●";
  return cell.neighborMines > 0 ? String(cell.neighborMines) : "";
}

function cellLabel(cell: MineCell, texts: MinesweeperStrings): string {
  const position = `${texts.row} ${cell.row + 1}, ${texts.column} ${cell.column + 1}`;
  if (cell.flagged) return `${texts.flaggedCell}, ${position}`;
  if (!cell.revealed) return `${texts.coveredCell}, ${position}`;
  if (cell.mine) return `${texts.mineCell}, ${position}`;
  if (cell.neighborMines > 0) return `${texts.numberedCell}: ${cell.neighborMines}, ${position}`;
  return `${texts.emptyCell}, ${position}`;
}

function cellClass(cell: MineCell, explodedId: number): string {
  const looks = ["mine-cell"];
  if (cell.revealed) looks.push("is-revealed");
  if (cell.flagged) looks.push("is-flagged");
  if (cell.revealed && cell.mine) looks.push("is-mine");
  if (cell.id === explodedId) looks.push("is-exploded");
  if (cell.revealed && !cell.mine && cell.neighborMines > 0) {
    looks.push(`count-${Math.min(cell.neighborMines, 4)}`);
  }
  return looks.join(" ");
}

/** Nine by nine covered cells with ten mines; the first reveal is always safe. */
export function MinesweeperGame(props: WaitingGameInputs) {
  const game = useMemo(
    () => createMinesweeperGame({ random: Math.random, play: playGameSound }),
    [],
  );
  useEffect(() => game.dispose, [game]);
  const texts = pick(MINESWEEPER_STRINGS, props.language);
  const { board, mode, status, explodedId, seconds } = game.play.value;
  const over = status !== "playing";
  const modes: [MineMode, string][] = [
    ["reveal", texts.reveal],
    ["flag", texts.flag],
  ];
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.hint}>
      <div class="game-tool-row">
        <span class="game-pill">
          <strong>{Math.max(0, MINE_COUNT - flaggedCount(board))}</strong> {texts.mines}
        </span>
        <span class="game-pill">
          <strong>{formatPlayTime(seconds)}</strong> {texts.time}
        </span>
        <div class="mine-modes" role="group" aria-label={texts.hint}>
          {modes.map(([value, label]) => (
            <button
              key={value}
              type="button"
              class={`btn-sm mine-mode${mode === value ? " is-active" : ""}`}
              aria-pressed={mode === value}
              onClick={() => {
                game.setMode(value);
              }}
            >
              {label}
            </button>
          ))}
        </div>
      </div>
      <div class="mine-board" style={{ "--mine-columns": String(MINE_COLUMNS) }}>
        {board.map((cell) => (
          <button
            key={cell.id}
            type="button"
            class={cellClass(cell, explodedId)}
            aria-pressed={cell.flagged}
            aria-label={cellLabel(cell, texts)}
            disabled={over && !cell.revealed}
            onClick={() => {
              game.clickCell(cell.id);
            }}
            onContextMenu={(event) => {
              event.preventDefault();
              game.flagCell(cell.id);
            }}
          >
            {cellText(cell)}
          </button>
        ))}
      </div>
      <div class="game-footer">
        <p
          class={`game-status-line${status === "won" ? " is-won" : ""}${status === "lost" ? " is-lost" : ""}`}
          aria-live="polite"
        >
          {status === "won" ? texts.won : status === "lost" ? texts.lost : texts.hint}
        </p>
        <button type="button" class="btn-sm" onClick={game.newGame}>
          {texts.newGame}
        </button>
      </div>
    </WaitingGameShell>
  );
}
