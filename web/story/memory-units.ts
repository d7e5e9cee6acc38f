import type { StorylineSegment } from "../records";

// The episodic memory as the synthesis reads it: each segment becomes one unit of text that
// names the messages it covers, its summary, its grounded events and the state at its end.

export interface MemoryUnit {
  id: string;
  /** The segments the unit stands for, in message order. */
  segmentIds: string[];
  text: string;
}

export function segmentToMemoryUnit(segment: StorylineSegment): MemoryUnit {
  const events =
    segment.events.length === 0
      ? []
      : [
          "Grounded events:",
          ...segment.events.map(
            (event) =>
              `- ${event.kind}: ${event.text} [${event.evidenceMessageNumbers.map((n) => `M${n}`).join(", ")}]`,
          ),
        ];
  const lines = [
    `Messages M${segment.startMessageIndex + 1}–M${segment.endMessageIndex}`,
    segment.summary === "" ? "" : `Section summary: ${segment.summary}`,
    ...events,
    segment.currentState === "" ? "" : `State at section end: ${segment.currentState}`,
  ];
  return {
    id: segment.id,
    segmentIds: [segment.id],
    text: lines.filter((line) => line !== "").join("\n"),
  };
}

export function renderMemoryUnits(units: readonly MemoryUnit[]): string {
  return units
    .map((unit) => `<MEMORY_UNIT id="${unit.id}">\n${unit.text}\n</MEMORY_UNIT>`)
    .join("\n\n");
}
