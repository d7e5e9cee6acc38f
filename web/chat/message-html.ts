import { pickEnglish } from "../shell/languages";
import {
  CONTINUATION_BOUNDARY_PLACEHOLDER,
  CONTINUATION_HIGHLIGHT_PLACEHOLDER,
  stripMarkers,
} from "../records";

// The only HTML the chat list ever injects is built here. Every piece of message text is
// escaped before any markup of ours is wrapped round it, so a reply, a file or a user's text
// can never bring its own elements, attributes or scripts into the page.

export function escapeHtml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

export function escapeAttribute(text: string): string {
  return escapeHtml(text).replace(/"/g, "&quot;");
}

interface BacktickRun {
  start: number;
  length: number;
}

function backtickRuns(text: string): BacktickRun[] {
  const runs: BacktickRun[] = [];
  for (const match of text.matchAll(/`+/g)) {
    const start = match.index;
    let slashes = 0;
    while (text[start - 1 - slashes] === "\\") slashes++;
    // An escaped backtick is text; the rest of its run may still open code.
    const escaped = slashes % 2 === 1;
    const length = match[0].length - (escaped ? 1 : 0);
    if (length > 0) runs.push({ start: start + (escaped ? 1 : 0), length });
  }
  return runs;
}

interface CodeSpan {
  start: number;
  end: number;
  codeStart: number;
  codeEnd: number;
}

interface InlineCode {
  spans: CodeSpan[];
  /** Where the first backtick run that no later run closes starts; the text's length if none. */
  firstUnclosed: number;
}

/** Each backtick run opens code that the next run of the same length closes. */
export function inlineCode(text: string): InlineCode {
  const runs = backtickRuns(text);
  const spans: CodeSpan[] = [];
  let firstUnclosed = text.length;
  for (let index = 0; index < runs.length; index++) {
    const open = runs[index];
    if (!open) continue;
    const closeIndex = runs.findIndex((run, at) => at > index && run.length === open.length);
    const close = runs[closeIndex];
    if (!close) {
      firstUnclosed = Math.min(firstUnclosed, open.start);
      continue;
    }
    spans.push({
      start: open.start,
      end: close.start + close.length,
      codeStart: open.start + open.length,
      codeEnd: close.start,
    });
    index = closeIndex;
  }
  return { spans, firstUnclosed };
}

function codePlaceholderPrefix(text: string): string {
  let prefix = "ZANTO_INLINE_CODE_";
  while (text.includes(prefix)) prefix += "_";
  return prefix;
}

/** Escaped text with inline code, quoted speech and time skips as our own markup. */
export function formatMessageText(text: string): string {
  const prefix = codePlaceholderPrefix(text);
  const codes: string[] = [];
  let output = "";
  let position = 0;
  for (const span of inlineCode(text).spans) {
    output += escapeHtml(text.slice(position, span.start));
    const code = escapeHtml(text.slice(span.codeStart, span.codeEnd));
    // The closing underscore keeps digits right after the code out of its number.
    output += `${prefix}${codes.length}_`;
    codes.push(`<code class="message-inline-code">${code}</code>`);
    position = span.end;
  }
  output += escapeHtml(text.slice(position));
  const styled = output
    .replace(/"[^"\n]+"/g, (speech) => `<span class="speech-text">${speech}</span>`)
    .replace(/\*\*\*/g, "<div class='time-skip'></div>");
  return styled.replace(
    new RegExp(`${prefix}(\\d+)_`, "g"),
    (_, number: string) => codes[Number(number)] ?? "",
  );
}

export interface MessageHtmlOptions {
  continuationOffset?: number;
  continuationCount?: number;
  messageIndex?: number;
  highlightOffset?: number;
  highlightKey?: string;
  language: string;
}

const BOUNDARY_TEXTS = {
  de: { title: "Zum Beginn der ersten Fortsetzung springen", label: "Fortsetzung · {count} Teile" },
  en: {
    title: "Jump to the beginning of the first continuation",
    label: "Continuation · {count} parts",
  },
};

function insertAt(text: string, offset: number, piece: string): string {
  const at = Math.min(Math.max(0, offset), text.length);
  return text.slice(0, at) + piece + text.slice(at);
}

function boundaryButton(options: MessageHtmlOptions): string {
  const texts = pickEnglish(BOUNDARY_TEXTS, options.language);
  const count = Math.max(2, (options.continuationCount ?? 1) + 1);
  const title = escapeAttribute(texts.title);
  const index = escapeAttribute(String(options.messageIndex));
  const label = escapeHtml(texts.label.replace("{count}", String(count)));
  return (
    `<button type="button" class="continuation-boundary-marker" data-continuation-message-index="${index}" title="${title}" aria-label="${title}">` +
    `<span aria-hidden="true"></span><strong>${label}</strong><span aria-hidden="true"></span></button>`
  );
}

/** A message's text as HTML, with its continuation boundary and highlight anchor. */
export function renderMessageHtml(text: string, options: MessageHtmlOptions): string {
  if (!text) return "";
  const inserts: { offset: number; piece: string }[] = [];
  const { highlightOffset, highlightKey, continuationOffset, messageIndex } = options;
  if (Number.isInteger(highlightOffset) && highlightKey) {
    inserts.push({ offset: highlightOffset ?? 0, piece: CONTINUATION_HIGHLIGHT_PLACEHOLDER });
  }
  if (Number.isInteger(continuationOffset) && Number.isInteger(messageIndex)) {
    inserts.push({ offset: continuationOffset ?? 0, piece: CONTINUATION_BOUNDARY_PLACEHOLDER });
  }
  inserts.sort((a, b) => b.offset - a.offset);
  const marked = stripMarkers(
    inserts.reduce((all, { offset, piece }) => insertAt(all, offset, piece), text),
  );
  const anchor = `<span class="continuation-highlight-anchor" data-continuation-highlight-key="${escapeAttribute(highlightKey ?? "")}"></span>`;
  const pieces = marked.split(
    new RegExp(`(${CONTINUATION_BOUNDARY_PLACEHOLDER}|${CONTINUATION_HIGHLIGHT_PLACEHOLDER})`),
  );
  return pieces
    .map((piece) => {
      if (piece === CONTINUATION_BOUNDARY_PLACEHOLDER) return boundaryButton(options);
      if (piece === CONTINUATION_HIGHLIGHT_PLACEHOLDER) return anchor;
      return formatMessageText(piece);
    })
    .join("");
}
