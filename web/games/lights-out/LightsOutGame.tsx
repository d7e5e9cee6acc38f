import { useMemo } from "preact/hooks";
import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { playGameSound } from "../frame/game-sound";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { createLightsOutGame } from "./lights-out-game";
import { LIGHTS_OUT_STRINGS } from "./lights-out-strings";
import "./lights-out.css";

/** Five by five lights: switch them all off. */
export function LightsOutGame(props: WaitingGameInputs) {
  const game = useMemo(() => createLightsOutGame({ random: Math.random, play: playGameSound }), []);
  const texts = pick(LIGHTS_OUT_STRINGS, props.language);
  const { board, moves, won } = game.play.value;
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction}>
      <div class="game-tool-row">
        <span class="game-pill">
          <strong>{moves}</strong> {texts.moves}
        </span>
        <span class="game-pill">
          <strong>{board.filter(Boolean).length}</strong> {texts.lights}
        </span>
        <button type="button" class="btn-sm" onClick={game.reset}>
          {texts.reset}
        </button>
      </div>
      <div class="lights-board" role="group" aria-label={texts.title}>
        {board.map((lit, index) => (
          <button
            key={index}
            type="button"
            class={`light-cell${lit ? " is-lit" : ""}`}
            aria-label={`${texts.cell} ${index + 1}`}
            aria-pressed={lit}
            onClick={() => {
              game.press(index);
            }}
          />
        ))}
      </div>
      <div class="game-footer">
        <p class={`game-status-line${won ? " is-won" : ""}`} aria-live="polite">
          {won ? texts.won : ""}
        </p>
        <button type="button" class="btn-sm" onClick={game.newPuzzle}>
          {texts.newPuzzle}
        </button>
      </div>
    </WaitingGameShell>
  );
}
