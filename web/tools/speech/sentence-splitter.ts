// Cuts a streamed reply into sentences as it arrives: quotation marks switch between narration
// and dialogue, a sentence ends at "!", "?", "…" or a "." before white space (not after an
// abbreviation), and long runs are cut at a clause sign from 420 characters on, at 480 always.
import { QUOTE_PAIRS } from "../../chat";

export type SpeechRole = "narrator" | "character";

export const CLAUSE_CUT_LENGTH = 420;
export const HARD_CUT_LENGTH = 480;
const SHORTEST_BLANK_CUT = 180;

const ABBREVIATION = /\b(?:[a-z]|bzw|ca|nr|dr|prof|mr|mrs|ms|st)\.$/i;
const CLAUSE_END = /[,;:]\s$/;
const WHITE_SPACE = /\s/;

/** The text ends in an initial ("z.") or a known abbreviation, whose "." ends no sentence. */
export function endsWithAbbreviation(text: string): boolean {
  return ABBREVIATION.test(text.trimEnd());
}

export interface SentenceSplitter {
  /** Takes the next piece of the reply; complete sentences go to `emit` at once. */
  feed(text: string): void;
  /** The reply is complete: the rest is emitted and any open quotation left. */
  finish(): void;
}

/** `emit` receives raw sentence text with its role; deciding what is spoken is the caller's. */
export function createSentenceSplitter(
  emit: (text: string, role: SpeechRole) => void,
): SentenceSplitter {
  let buffer = "";
  let role: SpeechRole = "narrator";
  let closers: readonly string[] | null = null;

  const flush = () => {
    const sentence = buffer;
    buffer = "";
    emit(sentence, role);
  };

  const checkBoundary = (char: string) => {
    if (char === "!" || char === "?" || char === "…") {
      flush();
    } else if (
      WHITE_SPACE.test(char) &&
      buffer.trimEnd().endsWith(".") &&
      !endsWithAbbreviation(buffer)
    ) {
      flush();
    } else if (buffer.length >= CLAUSE_CUT_LENGTH && CLAUSE_END.test(buffer)) {
      flush();
    } else if (buffer.length >= HARD_CUT_LENGTH) {
      const blank = buffer.lastIndexOf(" ", CLAUSE_CUT_LENGTH);
      const cut = blank >= SHORTEST_BLANK_CUT ? blank + 1 : CLAUSE_CUT_LENGTH;
      const piece = buffer.slice(0, cut);
      buffer = buffer.slice(cut);
      emit(piece, role);
    }
  };

  const feedChar = (char: string) => {
    if (closers !== null) {
      if (closers.includes(char)) {
        flush();
        closers = null;
        role = "narrator";
        return;
      }
    } else {
      const opened = QUOTE_PAIRS.get(char);
      if (opened !== undefined) {
        flush();
        closers = opened;
        role = "character";
        return;
      }
    }
    buffer += char;
    checkBoundary(char);
  };

  return {
    feed(text) {
      for (const char of text) feedChar(char);
    },
    finish() {
      flush();
      closers = null;
      role = "narrator";
    },
  };
}
