// The stage's composed texts: run progress, run dividers and the completion progress.
import type { AutoRunSummary } from "./session-edits";
import type { TheaterStrings } from "./theater-strings";

export interface RunningAutoRun {
  done: number;
  planned: number;
  /** 1-based position of the run's first stored turn, 0 before it exists. */
  firstNumber: number;
  totalTurns: number;
}

/** During a run its own progress; otherwise the latest run of the session, if any. */
export function runProgressText(
  text: TheaterStrings,
  running: RunningAutoRun | null,
  latest: AutoRunSummary,
): string {
  if (running !== null) {
    const head = `${text.autoProgress}: ${String(running.done)} / ${String(running.planned)} `;
    if (running.firstNumber === 0) return head;
    return `${head}· ${text.runRange} ${String(running.firstNumber)}–${String(running.totalTurns)}`;
  }
  if (latest.id === null) return "";
  return `${text.autoProgress}: ${String(latest.turns)} / ${String(latest.plannedTurns)} · ${text.runRange} ${String(latest.firstNumber)}–${String(latest.lastNumber)}`;
}

export function runDividerText(text: TheaterStrings, plannedTurns: number | null): string {
  return `${text.planned}: ${String(plannedTurns ?? 1)} ${text.runRange.toLowerCase()}`;
}

export function continuationText(text: TheaterStrings, section: number, total: number): string {
  return `${text.continuing}: ${text.section} ${String(section)} / ${String(total)}`;
}
