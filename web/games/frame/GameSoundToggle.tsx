import { useState } from "preact/hooks";
import { pick } from "../../shell/languages";
import { GAME_SOUND_TOGGLE_STRINGS } from "./frame-strings";
import { gameSound } from "./game-sound";

/** The square sound switch of the headers; it reads the stored switch each time it is shown. */
export function GameSoundToggle({ language }: { language: string }) {
  const [on, setOn] = useState(() => gameSound.loadGameSoundSetting());
  const texts = pick(GAME_SOUND_TOGGLE_STRINGS, language);
  const label = on ? texts.on : texts.off;
  return (
    <button
      type="button"
      class="game-header-button game-sound-toggle"
      aria-label={label}
      title={label}
      aria-pressed={on}
      onClick={() => {
        gameSound.setGameSoundEnabled(!on);
        setOn(!on);
      }}
    >
      {on ? "🔊" : "🔇"}
    </button>
  );
}
