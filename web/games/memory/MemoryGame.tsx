import { useEffect, useMemo } from "preact/hooks";
import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { playGameSound } from "../frame/game-sound";
import { formatPlayTime } from "../frame/random-source";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { MEMORY_PAIRS, type MemoryCard } from "./memory-deck";
import { createMemoryGame } from "./memory-game";
import { MEMORY_STRINGS, type MemoryStrings } from "./memory-strings";
import "./memory.css";

function cardLabel(card: MemoryCard, texts: MemoryStrings): string {
  if (card.matched) return `${texts.matchedCard}: ${card.value}`;
  if (card.revealed) return `${texts.revealedCard}: ${card.value}`;
  return texts.hiddenCard;
}

/** Sixteen cards, eight pairs: turn two at a time until every pair is gone. */
export function MemoryGame(props: WaitingGameInputs) {
  const game = useMemo(() => createMemoryGame({ random: Math.random, play: playGameSound }), []);
  useEffect(() => game.dispose, [game]);
  const texts = pick(MEMORY_STRINGS, props.language);
  const { deck, moves, pairs, won } = game.play.value;
  return (
    <WaitingGameShell
      {...props}
      title={texts.title}
      instruction={texts.hint}
      panelClass="memory-panel"
    >
      <div class="game-tool-row" role="group" aria-label={texts.hint}>
        <span class="game-pill">
          <strong>{moves}</strong> {texts.moves}
        </span>
        <span class="game-pill">
          <strong>{`${pairs} / ${MEMORY_PAIRS}`}</strong> {texts.pairs}
        </span>
        <span class="game-pill">
          <strong>{formatPlayTime(game.seconds.value)}</strong> {texts.time}
        </span>
      </div>
      <div class="memory-grid">
        {deck.map((card) =>
          card.removed ? (
            <span key={card.id} class="memory-slot" aria-hidden="true" />
          ) : (
            <button
              key={card.id}
              type="button"
              class={`memory-card${card.revealed ? " is-revealed" : ""}${card.matched ? " is-matched" : ""}`}
              aria-pressed={card.revealed || card.matched}
              aria-label={cardLabel(card, texts)}
              disabled={card.matched}
              onClick={() => {
                game.turnCard(card.id);
              }}
            >
              {card.revealed || card.matched ? (
                card.value
              ) : (
                <span class="memory-card-back">ZANTO</span>
              )}
            </button>
          ),
        )}
      </div>
      <div class="game-footer">
        <p class={`game-status-line${won ? " is-won" : ""}`} aria-live="polite">
          {won ? texts.won : texts.hint}
        </p>
        <button type="button" class="btn-sm" onClick={game.newGame}>
          {texts.newGame}
        </button>
      </div>
    </WaitingGameShell>
  );
}
