// Prompt markers are the ZANTO_ tags we write into prompts. Models echo them back now and then,
// whole, cut off at the end of a stream, HTML-escaped or as bare names, so every model output is
// cleaned with `stripMarkers` before it is shown, stored or reused.

const NAME = "ZANTO_[A-Z0-9_:-]+";

const COMPLETE_TAG = new RegExp(`<\\/?\\s*${NAME}(?:\\s[^>\\n]*)?>`, "gi");
const ESCAPED_TAG = new RegExp(`&lt;\\/?\\s*${NAME}(?:\\s[^&\\n]*)?&gt;`, "gi");
const CUT_OFF_TAG = /<\s*\/?\s*ZANTO_[A-Z0-9_:-]*[^>\n]*$/i;
const CUT_OFF_ESCAPED_TAG = /&lt;\s*\/?\s*ZANTO_[A-Z0-9_:-]*(?:(?!&gt;)[^\n])*$/i;
const BARE_NAME_LINE = new RegExp(`^[ \\t]*\\/?[ \\t]*${NAME}[ \\t]*$`, "gim");
/** Made once: a pattern written in the function would be a new object on every call. */
const NAME_PREFIX = /zanto_/i;

function tidyLineEnds(text: string): string {
  // Both rules end at a line break; a text of one line is left as it is without a scan.
  if (!text.includes("\n")) return text;
  return text.replace(/[ \t]+\n/g, "\n").replace(/\n{3,}/g, "\n\n");
}

export function stripMarkers(text: string | null | undefined): string {
  if (!text) return "";
  // Every marker pattern needs the name prefix; most texts have none and skip the scans.
  if (!NAME_PREFIX.test(text)) return tidyLineEnds(text);
  return tidyLineEnds(
    text
      .replace(COMPLETE_TAG, "")
      .replace(ESCAPED_TAG, "")
      .replace(CUT_OFF_TAG, "")
      .replace(CUT_OFF_ESCAPED_TAG, "")
      .replace(BARE_NAME_LINE, ""),
  );
}

/** Text placed inside a marker block must not be able to open or close one. */
export function escapeMarkerText(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

/**
 * Stand-ins that message rendering inserts at a continuation's offset before the text passes
 * through `stripMarkers`. A ZANTO_-named stand-in would be taken for a bare marker and, glued
 * to the word after it, wipe that word with it; these private-use characters are matched by
 * none of the marker patterns and typed by no keyboard.
 */
export const CONTINUATION_BOUNDARY_PLACEHOLDER = "\uE000continuation-boundary\uE001";
export const CONTINUATION_HIGHLIGHT_PLACEHOLDER = "\uE000continuation-highlight\uE001";
