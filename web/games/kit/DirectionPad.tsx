import type { ComponentChildren } from "preact";
import type { GameDirection } from "../arrow-keys";

// The cross of direction buttons under a key-driven board, with the game's own buttons after it.

const ARROWS: readonly [GameDirection, string][] = [
  ["up", "↑"],
  ["left", "←"],
  ["down", "↓"],
  ["right", "→"],
];

export interface DirectionPadProps {
  /** The button group's label, the game's instruction. */
  label: string;
  labels: Record<GameDirection, string>;
  onDirection: (direction: GameDirection) => void;
  /** Held buttons: pressing and releasing the pointer, for games that move while a key is held. */
  onHold?: (direction: GameDirection | null) => void;
  children?: ComponentChildren;
}

export function DirectionPad(props: DirectionPadProps) {
  const { onHold } = props;
  return (
    <div class="game-pad" role="group" aria-label={props.label}>
      {ARROWS.map(([direction, arrow]) => (
        <button
          key={direction}
          type="button"
          class={`btn-sm game-pad-${direction}`}
          aria-label={props.labels[direction]}
          onClick={() => {
            props.onDirection(direction);
          }}
          onPointerDown={
            onHold &&
            (() => {
              onHold(direction);
            })
          }
          onPointerUp={
            onHold &&
            (() => {
              onHold(null);
            })
          }
          onPointerLeave={
            onHold &&
            (() => {
              onHold(null);
            })
          }
        >
          {arrow}
        </button>
      ))}
      <div class="game-pad-extra">{props.children}</div>
    </div>
  );
}
