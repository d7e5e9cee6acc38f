import { localeTag } from "../../shell/i18n";

// The best results of a game beside or below its board.

export interface ScoreRow {
  key: string;
  name: string;
  /** Small type after the name, e.g. the cleared rows. */
  detail?: string;
  score: string;
  /** The entry's tooltip. */
  title?: string;
}

/** A stored date in the short date style of the interface language; empty when unreadable. */
export function shortDate(createdAt: string, language: string): string {
  const at = new Date(createdAt);
  if (Number.isNaN(at.getTime())) return "";
  try {
    return at.toLocaleDateString(localeTag(language), { dateStyle: "short" });
  } catch {
    return "";
  }
}

export function HighScoreList(props: { heading: string; empty: string; rows: ScoreRow[] }) {
  return (
    <section class="game-scores">
      <h3>{props.heading}</h3>
      {props.rows.length === 0 ? (
        <p class="game-scores-empty">{props.empty}</p>
      ) : (
        <ol>
          {props.rows.map((row) => (
            <li key={row.key} title={row.title}>
              <span class="game-scores-name">
                {row.name}
                {row.detail !== undefined && <small> {row.detail}</small>}
              </span>
              <span class="game-scores-value">{row.score}</span>
            </li>
          ))}
        </ol>
      )}
    </section>
  );
}
