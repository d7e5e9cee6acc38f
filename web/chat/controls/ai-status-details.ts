import type { LoreMatch } from "../../records";

// The details after the status line of the AI status bar: where the story is, which lore the
// recent messages touched, and what the loaded model uses. German where the bar is German in
// every language.

const UNNAMED_PLACE = "Location";

export interface NamedPlace {
  readonly name: string;
}

/** "Stadt → Haus → Küche", outermost first. */
export function locationPathText(path: readonly NamedPlace[]): string {
  return path.map((place) => place.name.trim() || UNNAMED_PLACE).join(" → ");
}

export function locationPathTitle(pathText: string): string {
  return `Aktueller Ortspfad: ${pathText}`;
}

const quoted = (match: LoreMatch) => `„${match.keyword}“ → ${match.entryName}`;

export interface LoreMatchSummary {
  readonly entryId: string;
  readonly label: string;
  /** "+n" for the matches beyond the first, or empty. */
  readonly badge: string;
  readonly title: string;
}

/**
 * The button for the first match, or null when nothing matched. Places on the current path are
 * left out: the path button already names them.
 */
export function loreMatchSummary(
  matches: readonly LoreMatch[],
  pathIds: ReadonlySet<string>,
): LoreMatchSummary | null {
  const shown = matches.filter((match) => !pathIds.has(match.entryId));
  const [first] = shown;
  if (!first) return null;
  return {
    entryId: first.entryId,
    label: `📚 Lore: ${quoted(first)} `,
    badge: shown.length > 1 ? `+${shown.length - 1}` : "",
    title: shown.map(quoted).join("\n"),
  };
}

export interface ModelFigures {
  readonly modelName: string;
  readonly familyLine: string;
  readonly sourceText: string;
  readonly ramUsedMb: number;
  /** Null when the machine reports no graphics memory at all. */
  readonly vramUsedMb: number | null;
}

export interface ModelButtonText {
  readonly parts: readonly [string, string, string, string];
  readonly title: string;
}

export function modelButtonText(figures: ModelFigures): ModelButtonText {
  const vram = figures.vramUsedMb === null ? "–" : `${figures.vramUsedMb} MB`;
  return {
    parts: [
      `🧠 ${figures.modelName}`,
      `🧬 ${figures.familyLine}`,
      `💻 RAM: ${figures.ramUsedMb} MB`,
      `🎮 VRAM: ${vram}`,
    ],
    title: [figures.modelName, figures.familyLine, figures.sourceText].join("\n"),
  };
}
