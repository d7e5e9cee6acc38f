import { useId } from "preact/hooks";
import type { WaitingGameId } from "../../ai";
import { pick } from "../../shell/languages";
import { AiStatusRow } from "./AiStatusRow";
import { WAITING_MENU_STRINGS } from "./frame-strings";
import type { AiStatusInputs, WaitingGameEntry } from "./game-inputs";
import { GameHeader } from "./GameHeader";
import "./waiting-games.css";

export interface WaitingGameMenuProps extends AiStatusInputs {
  games: readonly WaitingGameEntry[];
  onSelect: (id: WaitingGameId) => void;
  onHelp: () => void;
}

/** The choice of a game, under the AI status row. */
export function WaitingGameMenu(props: WaitingGameMenuProps) {
  const texts = pick(WAITING_MENU_STRINGS, props.language);
  const titleId = useId();
  const subtitleId = useId();
  return (
    <section class="waiting-game-panel waiting-game-menu" role="dialog" aria-labelledby={titleId}>
      <GameHeader
        titleId={titleId}
        title={texts.title}
        language={props.language}
        closeLabel={texts.close}
        onClose={props.onClose}
      />
      <AiStatusRow {...props} texts={texts} />
      <h3 id={subtitleId} class="game-menu-subtitle">
        {texts.subtitle}
      </h3>
      <div class="game-menu-grid" role="group" aria-label={texts.choose}>
        {props.games.map((game) => (
          <button
            key={game.id}
            type="button"
            class="game-menu-entry"
            onClick={() => {
              props.onSelect(game.id);
            }}
          >
            <span class="game-menu-format">{game.format}</span>
            <strong class="game-menu-title">{texts[game.titleKey]}</strong>
            <span class="game-menu-description">{texts[`${game.titleKey}Description`]}</span>
          </button>
        ))}
      </div>
      <button type="button" class="btn-sm game-menu-help" onClick={props.onHelp}>
        {texts.help}
      </button>
    </section>
  );
}
