// The veil over a board while its game waits: a heading and the one button that goes on.

export function BoardOverlay(props: {
  heading: string;
  button: string;
  onClick: () => void;
  /** A lighter veil, e.g. to let a finished picture show. */
  light?: boolean;
}) {
  return (
    <div class={`game-board-overlay${props.light ? " is-light" : ""}`}>
      <h3>{props.heading}</h3>
      <button type="button" class="btn-sm" onClick={props.onClick}>
        {props.button}
      </button>
    </div>
  );
}
