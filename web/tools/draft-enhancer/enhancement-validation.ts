import { copiesReferenceContext, findQuoteProblems } from "../../chat";
import { stripMarkers } from "../../records";
import { invalid, VALID, type CheckResult } from "../writing/check-result";
import { extractWrapped } from "../writing/output-cleaner";
import { normalizedDialogue } from "./quoted-spans";

// Is an elaborated draft safe to offer? Its dialogue must be the draft's, word for word, its
// quotes balanced, and its new material must not be lifted from the recent chat.

export const TOOL_RESULT_MAX_CHARS = 24_000;
export const DIALOGUE_MISMATCH = "dialogue-mismatch";

export type EnhancementLevel = "subtle" | "atmospheric" | "detailed";

/** The enhancer's output cleaner: fences, the wrapper tags and any chat markers go. */
export function extractExpanded(value: unknown): string {
  return extractWrapped(value, "<ZANTO_EXPANDED>", "</ZANTO_EXPANDED>", stripMarkers);
}

/** The result is barely longer than the draft: 8 % or 20 characters, whichever is more. */
export function addedTooLittle(source: string, result: string): boolean {
  const length = source.trim().length;
  return result.trim().length <= Math.max(length + 20, Math.ceil(length * 1.08));
}

const LEFT_MARKER = /<\/?ZANTO_[\p{L}\p{N}_:-]|\[\[ZANTO_PROTECTED_DIALOGUE_\d+\]\]/iu;

function sameDialogue(source: string, result: string): boolean {
  const a = normalizedDialogue(source);
  const b = normalizedDialogue(result);
  return a.length === b.length && a.every((passage, index) => passage === b[index]);
}

/** The copy check as the atmospheric level applies it: the recent turns as the reference. */
export type CopyCheck = (source: string, result: string) => boolean;

export function copiesChatReference(
  source: string,
  result: string,
  passages: readonly string[],
  locale: string,
): boolean {
  return copiesReferenceContext(stripMarkers(source), stripMarkers(result), passages, locale);
}

export function validateEnhancement(
  source: string,
  result: string,
  level: EnhancementLevel,
  copies: CopyCheck | null,
): CheckResult {
  const s = source.trim();
  const r = result.trim();
  if (r === "") return invalid("empty-response");
  if (r.length > TOOL_RESULT_MAX_CHARS) return invalid("result-too-long");
  if (LEFT_MARKER.test(r)) return invalid("unremoved-marker");
  if (!sameDialogue(s, r)) return invalid(DIALOGUE_MISMATCH);
  if (findQuoteProblems(r).length > 0) return invalid("invalid-quotes");
  if (level === "atmospheric" && copies?.(s, r)) return invalid("copied-reference-context");
  return VALID;
}

export function isDialogueMismatch(reason: string): boolean {
  return reason === DIALOGUE_MISMATCH;
}
