// Whether a turn stopped at the token limit rather than at its own end.
import type { OutputMeasure } from "../../ai";

const CLOSED_TURN = /<\/ZANTO_TURN>\s*(?:```\s*)?$/i;
const LIMIT_REASON = /length|limit|max[ _-]?tokens?/;
const NATURAL_END = /stop|eos|end_turn|complete/;

/**
 * `measure` answers the output's token count and finish reason; it may ask the server to count
 * the tokens, so it is only asked when the output did not close its turn.
 */
export async function isTheaterTurnTruncated(
  raw: string,
  maxTokens: number,
  measure: (raw: string, maxTokens: number) => Promise<OutputMeasure>,
): Promise<boolean> {
  if (CLOSED_TURN.test(raw.trim())) return false;
  const { outputTokens, exact, finishReason } = await measure(raw, maxTokens);
  const reason = (finishReason ?? "").toLowerCase();
  if (LIMIT_REASON.test(reason)) return true;
  if (NATURAL_END.test(reason)) return false;
  const threshold = exact ? maxTokens - 1 : Math.floor(maxTokens * 0.95);
  return outputTokens >= Math.max(1, threshold);
}
