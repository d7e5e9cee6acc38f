// What a clocked game's board overlay says in each phase: its heading and its button. Every
// game pauses, is lost and starts alike; a game names what differs in its own phases.

/** The words every clocked game has for its phases. */
export interface PhaseWords {
  readonly title: string;
  readonly pause: string;
  readonly resume: string;
  readonly start: string;
  readonly lost: string;
  /** The button once a game has ended. */
  readonly again: string;
}

export interface PhaseText {
  readonly heading: string;
  readonly button: string;
}

export function phaseTexts(
  phase: string,
  words: PhaseWords,
  own: Readonly<Record<string, Partial<PhaseText>>> = {},
): PhaseText {
  const heading = phase === "lost" ? words.lost : phase === "paused" ? words.pause : words.title;
  const button = phase === "paused" ? words.resume : phase === "ready" ? words.start : words.again;
  return { heading: own[phase]?.heading ?? heading, button: own[phase]?.button ?? button };
}
