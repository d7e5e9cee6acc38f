import { useEffect, useMemo } from "preact/hooks";
import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { playGameSound } from "../frame/game-sound";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { CONNECT_COLUMNS, isColumnFull } from "./connect-board";
import { createConnectFourGame, type ConnectPlay } from "./connect-four-game";
import { CONNECT_FOUR_STRINGS, type ConnectFourStrings } from "./connect-four-strings";
import "./connect-four.css";

const COLUMNS = Array.from({ length: CONNECT_COLUMNS }, (_, column) => column);
const DISC_CLASS = ["", " is-player", " is-computer"] as const;

function statusLine({ status, computerTurn }: ConnectPlay, texts: ConnectFourStrings) {
  if (status === "won") return { text: texts.won, look: " is-won" };
  if (status === "lost") return { text: texts.lost, look: " is-lost" };
  if (status === "draw") return { text: texts.draw, look: "" };
  return { text: computerTurn ? texts.computerTurn : texts.yourTurn, look: "" };
}

/** Seven columns, six rows, against ZANTO's one-move rule. */
export function ConnectFourGame(props: WaitingGameInputs) {
  const game = useMemo(() => createConnectFourGame({ play: playGameSound }), []);
  useEffect(() => game.dispose, [game]);
  const texts = pick(CONNECT_FOUR_STRINGS, props.language);
  const current = game.play.value;
  const locked = current.computerTurn || current.status !== "playing";
  const line = statusLine(current, texts);
  const columnLabel = (column: number) => `${texts.column} ${column + 1}`;
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction}>
      <div class="connect-legend">
        <span>
          <span class="connect-marker is-player" aria-hidden="true" /> {texts.player}
        </span>
        <span>
          <span class="connect-marker is-computer" aria-hidden="true" /> {texts.computer}
        </span>
      </div>
      <div class="connect-drops">
        {COLUMNS.map((column) => (
          <button
            key={column}
            type="button"
            class="btn-sm connect-drop"
            aria-label={columnLabel(column)}
            disabled={locked || isColumnFull(current.board, column)}
            onClick={() => {
              game.playColumn(column);
            }}
          >
            ↓
          </button>
        ))}
      </div>
      <div class="connect-board" role="group" aria-label={texts.title}>
        {current.board.map((cell, index) => {
          const column = index % CONNECT_COLUMNS;
          return (
            <button
              key={index}
              type="button"
              class={`connect-cell${DISC_CLASS[cell] ?? ""}`}
              aria-label={columnLabel(column)}
              disabled={locked}
              onClick={() => {
                game.playColumn(column);
              }}
            />
          );
        })}
      </div>
      <div class="game-footer">
        <p class={`game-status-line${line.look}`} aria-live="polite">
          {line.text}
        </p>
        <button type="button" class="btn-sm" onClick={game.newGame}>
          {texts.newGame}
        </button>
      </div>
    </WaitingGameShell>
  );
}
