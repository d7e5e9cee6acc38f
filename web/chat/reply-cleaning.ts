import { type OutputMeasure, stripMarkers } from "../records";

// Models like to sign their replies with the speaker's name; a stored reply carries neither
// that nor any prompt marker. A continuation keeps its leading blank, which tells how it joins
// the text before it.

export function cleanReply(raw: string, speakerName: string | null, isContinuation: boolean) {
  const stripped = stripMarkers(raw);
  let reply = isContinuation ? stripped.trimEnd() : stripped.trim();
  if (speakerName === null) return reply;
  const bracketed = `[${speakerName}]`;
  if (reply.startsWith(bracketed)) reply = reply.slice(bracketed.length).trim();
  const labelled = `${speakerName}:`;
  if (reply.startsWith(labelled)) reply = reply.slice(labelled.length).trim();
  return reply;
}

/** The reply stopped at its token limit, so a continuation is likely wanted. */
export function reachedTokenLimit(measure: OutputMeasure): boolean {
  return measure.finishReason === "length" || measure.outputTokens >= measure.maxTokens;
}
