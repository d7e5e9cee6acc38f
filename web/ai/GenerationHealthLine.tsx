import { generationHealthWarning, isWarningLine } from "./generation-measures";
import type { GenerationSession } from "./generation-session";
import type { SystemInfo } from "./system-figures";

/** Why a generation takes long, re-read with every tick of the session. */
export function GenerationHealthLine(props: {
  session: GenerationSession;
  systemInfo: SystemInfo;
  language: string;
}) {
  const { session, systemInfo, language } = props;
  const shown = session.paced.value;
  const line = generationHealthWarning(language, {
    vramUsed: systemInfo.vram_used,
    vramTotal: systemInfo.vram_total,
    firstTokenAt: shown.firstTokenAt,
    elapsedMs: session.generationElapsedMs.value,
    lastTokenAt: shown.lastTokenAt,
    tokens: shown.generatedTokenCount,
    tokensPerSecond: shown.tokensPerSecond,
  });
  return (
    <p class={isWarningLine(line) ? "generation-health is-warning" : "generation-health"}>{line}</p>
  );
}
