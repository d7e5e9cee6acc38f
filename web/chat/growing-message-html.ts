import { inlineCode, renderMessageHtml } from "./message-html";

// A streamed reply grows at its end, and rendering all of it for every shown piece costs more
// the longer it gets. Its finished lines are rendered once and kept; only the open end after
// them is rendered again, and where a piece only added text to the open end, that text is all
// that changes. Kept and open HTML together are always exactly the HTML of the whole text, so
// the reply looks the same as it will once stored.

/** What to change in the shown HTML for the text's latest state. */
export interface GrowingHtmlStep {
  /** Drop everything shown, kept HTML included, before adding this step's HTML. */
  restart: boolean;
  /** HTML to keep after what is kept already; it never changes afterwards. */
  kept: string;
  /** HTML of the open end, in place of the previous open end. */
  open: string;
  /**
   * The text that, added after the previous open end's last node, gives `open`: set when the
   * open end's HTML grew by text alone, null when the open end must be rendered anew.
   */
  addedText: string | null;
}

const TEXT_ENTITY = /&(?:amp|lt|gt);/g;
const TEXT_ENTITIES: Record<string, string> = { "&amp;": "&", "&lt;": "<", "&gt;": ">" };

/**
 * The text an HTML grew by, when it grew by escaped text alone. Markup, any other entity, and
 * what the page's parser reads otherwise than the text says (carriage returns, NUL) give null.
 */
export function grownText(before: string, after: string): string | null {
  if (!after.startsWith(before)) return null;
  const added = after.slice(before.length);
  if (/[<\r\0]/.test(added) || added.replace(TEXT_ENTITY, "").includes("&")) return null;
  return added.replace(TEXT_ENTITY, (entity) => TEXT_ENTITIES[entity] ?? entity);
}

/** Prompt markers are stripped with patterns that may reach across lines. */
const MARKER_NAME = /zanto_/i;

/** A line with more than blanks: blanks before a break go, and the emptied line joins the run. */
const LINE_WITH_TEXT = /[ \t]*[^ \t\n]/y;

/** `lastIndexOf` reads a negative position as zero. */
function breakAtOrBefore(text: string, position: number): number {
  return position < 0 ? -1 : text.lastIndexOf("\n", position);
}

/**
 * The offset at which the text's open end starts: the start of its last line whose text before
 * renders the same whatever follows. Speech, time skips and the tidying of line ends stop at a
 * line break, but inline code may run across lines, so no line start inside code or after a
 * backtick run that nothing has closed yet qualifies. Runs of empty lines are tidied as a whole,
 * so the line must already show more than blanks. Zero where no line qualifies.
 */
export function openEndStart(text: string): number {
  if (MARKER_NAME.test(text)) return 0;
  const { spans, firstUnclosed } = inlineCode(text);
  const lastBreak = Math.min(firstUnclosed - 1, text.length - 2);
  for (let at = breakAtOrBefore(text, lastBreak); at >= 0; at = breakAtOrBefore(text, at - 1)) {
    const start = at + 1;
    LINE_WITH_TEXT.lastIndex = start;
    if (!LINE_WITH_TEXT.test(text)) continue;
    if (spans.some((span) => span.start < start && start < span.end)) continue;
    return start;
  }
  return 0;
}

/**
 * Renders the successive states of a growing text. A state that does not extend the kept text
 * (a new reply, a replaced one, or a marker whose removal could reach back) starts over.
 */
export function createGrowingMessageHtml(language: string): (text: string) => GrowingHtmlStep {
  let keptText = "";
  let shownOpen = "";
  const render = (text: string) => renderMessageHtml(text, { language });
  return (text) => {
    const restart =
      keptText !== "" &&
      (!text.startsWith(keptText) || MARKER_NAME.test(text.slice(keptText.length)));
    if (restart) keptText = "";
    const rest = text.slice(keptText.length);
    const openStart = openEndStart(rest);
    keptText += rest.slice(0, openStart);
    const kept = render(rest.slice(0, openStart));
    const open = render(rest.slice(openStart));
    const addedText = restart ? null : grownText(shownOpen, open);
    shownOpen = open;
    return { restart, kept, open, addedText };
  };
}
