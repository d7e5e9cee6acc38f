import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { BoardOverlay } from "../kit/BoardOverlay";
import { DirectionPad } from "../kit/DirectionPad";
import { HighScoreList } from "../kit/HighScoreList";
import { phaseTexts } from "../kit/phase-texts";
import { useTimedGame } from "../kit/use-timed-game";
import type { StixHighScore } from "../result-records";
import { STIX_LEVELS, STIX_TARGET_PERCENT, STIX_TICK_MS, stixPicturePath } from "./stix-level";
import { createStixSession } from "./stix-session";
import { STIX_ALL_LEVELS_STRINGS, STIX_STRINGS } from "./stix-strings";
import { StixBoard } from "./StixBoard";
import "../kit/kit.css";
import "./stix.css";

export interface StixGameProps extends WaitingGameInputs {
  highScores: readonly StixHighScore[];
  onRecordScore: (score: number, level: number) => void;
}

/** Claim 75 % of the field level by level, uncovering one city picture per level. */
export function StixGame(props: StixGameProps) {
  const session = useTimedGame(createStixSession, props.onRecordScore);
  const texts = pick(STIX_STRINGS, props.language);
  const allLevels = pick(STIX_ALL_LEVELS_STRINGS, props.language);
  const game = session.game.value;
  const phase = session.phase.value;
  const slow = session.slowButton.value;
  const picture = `url("${stixPicturePath(game.level)}")`;
  const revealing = phase === "reveal";
  const { heading, button: overlayButton } = phaseTexts(phase, texts, {
    won: { heading: allLevels },
  });
  const primaryText =
    phase === "playing" ? texts.pause : phase === "paused" ? texts.resume : overlayButton;
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction} keyboardFocus>
      {!revealing && (
        <>
          <div class="game-tool-row stix-stats" aria-live="polite">
            <span>
              {texts.level}{" "}
              <strong>
                {game.level}/{STIX_LEVELS}
              </strong>
            </span>
            <span>
              {texts.area}{" "}
              <strong>
                {game.percent}%/{STIX_TARGET_PERCENT}%
              </strong>
            </span>
            <span>
              {texts.lives} <strong>{game.lives}</strong>
            </span>
            <span>
              {texts.score} <strong>{game.score}</strong>
            </span>
            <span>
              {texts.lineEnemies} <strong>{1 + game.lineEnemies.length}</strong>
            </span>
            {game.shield > 0 && <span class="stix-shield-badge">◆ {texts.shield}</span>}
            {game.freezeTicks > 0 && (
              <span class="stix-freeze-badge">
                ❄ {texts.freeze} {Math.ceil((game.freezeTicks * STIX_TICK_MS) / 1000)}s
              </span>
            )}
          </div>
          <p class="stix-legend">
            ★ {texts.bonusPoints} · ◆ {texts.shield} · ❄ {texts.freeze}
          </p>
        </>
      )}
      <div
        class="game-board-frame stix-board"
        style={{ backgroundImage: picture }}
        role="img"
        aria-label={`${texts.title}: ${texts.area} ${game.percent}%, ${texts.lives} ${game.lives}`}
      >
        {revealing ? (
          <button
            type="button"
            class="stix-reveal"
            style={{ backgroundImage: picture }}
            aria-label={game.status === "won" ? allLevels : texts.next}
            onClick={session.continueAfterReveal}
          />
        ) : (
          <StixBoard game={game} />
        )}
        {!revealing && phase !== "playing" && (
          <BoardOverlay
            heading={heading}
            button={overlayButton}
            onClick={session.primary}
            light={phase === "won"}
          />
        )}
      </div>
      {!revealing && (
        <>
          <DirectionPad
            label={texts.instruction}
            labels={texts}
            onDirection={session.step}
            onHold={session.hold}
          >
            <button type="button" class="btn-sm" aria-pressed={slow} onClick={session.toggleSlow}>
              {slow ? texts.slow : texts.fast}
            </button>
            <button type="button" class="btn-sm stix-primary" onClick={session.primary}>
              {primaryText}
            </button>
          </DirectionPad>
          <HighScoreList
            heading={texts.highScores}
            empty={texts.noScores}
            rows={props.highScores.slice(0, 10).map((entry) => ({
              key: entry.id,
              name: `${entry.name} · ${texts.level} ${entry.level}`,
              score: String(entry.score),
            }))}
          />
        </>
      )}
    </WaitingGameShell>
  );
}
