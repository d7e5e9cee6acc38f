import { computed } from "@preact/signals";
import { useMemo } from "preact/hooks";
import { generationHealthWarning, isWarningLine } from "./generation-measures";
import type { GenerationSession } from "./generation-session";
import type { SystemInfo } from "./system-figures";

/** The line and its style, following the session. */
function healthLine(session: GenerationSession, systemInfo: SystemInfo, language: string) {
  const line = computed(() => {
    const shown = session.paced.value;
    return generationHealthWarning(language, {
      vramUsed: systemInfo.vram_used,
      vramTotal: systemInfo.vram_total,
      firstTokenAt: shown.firstTokenAt,
      elapsedMs: session.generationElapsedMs.value,
      lastTokenAt: shown.lastTokenAt,
      tokens: shown.generatedTokenCount,
      tokensPerSecond: shown.tokensPerSecond,
    });
  });
  const className = computed(() =>
    isWarningLine(line.value) ? "generation-health is-warning" : "generation-health",
  );
  return { line, className };
}

/** Why a generation takes long, re-read with every tick of the session into its text node. */
export function GenerationHealthLine(props: {
  session: GenerationSession;
  systemInfo: SystemInfo;
  language: string;
}) {
  const { session, systemInfo, language } = props;
  const { line, className } = useMemo(
    () => healthLine(session, systemInfo, language),
    [session, systemInfo, language],
  );
  return <p class={className}>{line}</p>;
}
