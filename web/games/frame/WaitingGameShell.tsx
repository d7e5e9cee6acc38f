import type { ComponentChildren } from "preact";
import { useId, useLayoutEffect, useRef } from "preact/hooks";
import { pick } from "../../shell/languages";
import { AiStatusRow } from "./AiStatusRow";
import { GAME_SHELL_STRINGS } from "./frame-strings";
import { GAME_SHELL_CLASS } from "./game-key-filter";
import type { WaitingGameInputs } from "./game-inputs";
import { GameHeader } from "./GameHeader";
import "./waiting-games.css";

export interface WaitingGameShellProps extends WaitingGameInputs {
  title: string;
  instruction: string;
  /** The panel takes the keyboard focus when shown, for games steered by keys. */
  keyboardFocus?: boolean;
  /** A width of the game's own, e.g. "memory-panel". */
  panelClass?: string;
  children?: ComponentChildren;
}

/** The frame of a game: header, AI status row and guide, then the game's own content. */
export function WaitingGameShell(props: WaitingGameShellProps) {
  const texts = pick(GAME_SHELL_STRINGS, props.language);
  const titleId = useId();
  const root = useRef<HTMLElement>(null);
  const keyboardFocus = props.keyboardFocus ?? false;
  useLayoutEffect(() => {
    if (keyboardFocus) root.current?.focus({ preventScroll: true });
  }, [keyboardFocus]);
  return (
    <section
      ref={root}
      class={`waiting-game-panel ${GAME_SHELL_CLASS} ${props.panelClass ?? ""}`}
      role="dialog"
      aria-labelledby={titleId}
      tabIndex={keyboardFocus ? -1 : undefined}
    >
      <GameHeader
        titleId={titleId}
        title={props.title}
        language={props.language}
        closeLabel={texts.close}
        onClose={props.onClose}
      >
        <button type="button" class="btn-sm game-menu-button" onClick={props.onMenu}>
          {texts.games}
        </button>
      </GameHeader>
      <AiStatusRow {...props} texts={texts} />
      <div class="game-guide">
        <p>{props.instruction}</p>
        <button type="button" class="btn-sm game-help-button" onClick={props.onHelp}>
          {texts.help}
        </button>
      </div>
      {props.children}
    </section>
  );
}
