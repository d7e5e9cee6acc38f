import type { ReadonlySignal } from "@preact/signals";
import type { WaitingGames } from "../ai";
import type { WaitingGameInputs } from "./frame/game-inputs";
import { WaitingGameMenu } from "./frame/WaitingGameMenu";
import { gameOfView, WAITING_GAMES } from "./waiting-game-list";

/**
 * The panel over the application while the games are open: the menu or one game. A new view
 * mounts a new game, so the one left behind ends with its timers and key listeners.
 */
export function WaitingGameOverlay(props: {
  games: WaitingGames;
  language: ReadonlySignal<string>;
}) {
  const { games } = props;
  if (!games.waitingGamesOpen.value) return null;
  const language = props.language.value;
  const aiFinished = games.aiResultReady.value;
  const inputs: WaitingGameInputs = {
    language,
    aiFinished,
    aiActive: games.showAiStatusInGames.value,
    activityLabel: games.aiActivityStatusLine(language),
    cancelling: games.isAiCancelling.value,
    onCancel: aiFinished ? undefined : games.cancelAiActivity,
    onMenu: () => {
      games.activeWaitingGame.value = "menu";
    },
    onHelp: games.openGameHelp,
    onClose: games.closeWaitingGames,
  };
  const game = gameOfView(games.activeWaitingGame.value);
  return (
    <div class="waiting-game-overlay">
      {game ? (
        <game.Game key={game.id} {...inputs} />
      ) : (
        <WaitingGameMenu
          {...inputs}
          games={WAITING_GAMES}
          onSelect={(id) => {
            games.activeWaitingGame.value = id;
          }}
        />
      )}
    </div>
  );
}
