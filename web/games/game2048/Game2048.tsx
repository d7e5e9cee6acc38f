import { useLayoutEffect, useMemo } from "preact/hooks";
import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { playGameSound } from "../frame/game-sound";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import type { Direction2048 } from "./board-2048";
import { createGame2048 } from "./game-2048";
import { GAME_2048_STRINGS } from "./game-2048-strings";
import "./game-2048.css";

const PAD: readonly [Direction2048, string][] = [
  ["up", "↑"],
  ["left", "←"],
  ["down", "↓"],
  ["right", "→"],
];

function tileClass(value: number): string {
  if (value === 0) return "tile-2048 is-empty";
  if (value >= 512) return "tile-2048 tile-high";
  return `tile-2048 tile-${value}`;
}

/** Four by four number tiles: slide, merge equal ones and reach 2048. */
export function Game2048(props: WaitingGameInputs) {
  const game = useMemo(() => createGame2048({ random: Math.random, play: playGameSound }), []);
  useLayoutEffect(() => {
    window.addEventListener("keydown", game.handleKey, true);
    return () => {
      window.removeEventListener("keydown", game.handleKey, true);
    };
  }, [game]);
  const texts = pick(GAME_2048_STRINGS, props.language);
  const { board, score, status } = game.play.value;
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction}>
      <div class="game-tool-row">
        <span class="game-pill">
          <strong>{score}</strong> {texts.score}
        </span>
        <button type="button" class="btn-sm" onClick={game.newGame}>
          {texts.newGame}
        </button>
      </div>
      <div class="board-2048" role="group" aria-label={texts.title}>
        {board.map((value, index) => (
          <div key={index} class={tileClass(value)} aria-label={value === 0 ? "" : String(value)}>
            {value === 0 ? "" : value}
          </div>
        ))}
      </div>
      <div class="pad-2048" role="group" aria-label={texts.instruction}>
        {PAD.map(([direction, arrow]) => (
          <button
            key={direction}
            type="button"
            class={`btn-sm pad-${direction}`}
            aria-label={texts[direction]}
            onClick={() => {
              game.move(direction);
            }}
          >
            {arrow}
          </button>
        ))}
      </div>
      {status !== "playing" && (
        <p class={`game-status-line is-${status}`} aria-live="polite">
          {status === "won" ? texts.won : texts.lost}
        </p>
      )}
    </WaitingGameShell>
  );
}
