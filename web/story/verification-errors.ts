import type { StorylineVerificationError } from "../records";
import { cutText } from "../shell/record-helpers";
import { StorylineVerificationTechnicalFailure } from "./fact-check-request";

// A fact check that failed for a technical reason is recorded for its section and the summary
// is used unchecked.

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "string") return error;
  // Gives undefined for undefined and functions, whatever its declared type says.
  const json = JSON.stringify(error) as string | undefined;
  return json ?? "";
}

/** The record of a failed check of messages [start, end). */
export function verificationErrorFromFailure(
  error: unknown,
  start: number,
  end: number,
): StorylineVerificationError {
  const range = { sectionStart: start + 1, sectionEnd: end };
  if (error instanceof StorylineVerificationTechnicalFailure) {
    return { ...range, code: error.code, detail: error.detail };
  }
  const message = messageOf(error);
  const lower = message.toLowerCase();
  const code = lower.includes("timed out")
    ? "timeout"
    : lower.includes("failed to fetch") || lower.includes("networkerror")
      ? "connection"
      : "unknown";
  return { ...range, code, detail: cutText(message, 240) };
}
