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
  const line = generationHealthWarning(language, {
    vramUsed: systemInfo.vram_used,
    vramTotal: systemInfo.vram_total,
    firstTokenAt: session.firstTokenAt.value,
    elapsedMs: session.generationElapsedMs.value,
    lastTokenAt: session.lastTokenAt.value,
    tokens: session.generatedTokenCount.value,
    tokensPerSecond: session.tokensPerSecond.value,
  });
  return (
    <p class={isWarningLine(line) ? "generation-health is-warning" : "generation-health"}>{line}</p>
  );
}
