import type { ComponentChildren } from "preact";
import { GameSoundToggle } from "./GameSoundToggle";

/** The brand line and title, with the sound switch, the panel's own buttons and "×". */
export function GameHeader(props: {
  titleId: string;
  title: string;
  language: string;
  closeLabel: string;
  onClose: () => void;
  children?: ComponentChildren;
}) {
  return (
    <header class="game-header">
      <div class="game-header-title">
        <span class="game-brand">ZANTO</span>
        <h2 id={props.titleId}>{props.title}</h2>
      </div>
      <div class="game-header-actions">
        <GameSoundToggle language={props.language} />
        {props.children}
        <button
          type="button"
          class="game-header-button game-close"
          aria-label={props.closeLabel}
          title={props.closeLabel}
          onClick={props.onClose}
        >
          ×
        </button>
      </div>
    </header>
  );
}
