// Cleans a tool's answer: code fences around it and the wrapper tags the prompt asked for.

const LEADING_FENCE = /^```(?:text|markdown)?\s*/i;
const TRAILING_FENCE = /\n?```\s*$/;

function stripFences(text: string): string {
  return text.replace(LEADING_FENCE, "").replace(TRAILING_FENCE, "").trim();
}

/** The text between the first `open` tag and the next `close` tag, where they occur. */
function insideWrapper(text: string, open: string, close: string): string {
  const start = text.indexOf(open);
  if (start < 0) return text;
  const rest = text.slice(start + open.length);
  const end = rest.indexOf(close);
  return end < 0 ? rest : rest.slice(0, end);
}

export function extractWrapped(
  value: unknown,
  open: string,
  close: string,
  clean: (text: string) => string = (text) => text,
): string {
  if (typeof value !== "string") return "";
  const unfenced = stripFences(value.trim());
  return stripFences(clean(insideWrapper(unfenced, open, close)).trim());
}

/** The cleaner of the proofreading and the message rewrite. */
export function extractCorrected(value: unknown): string {
  return extractWrapped(value, "<ZANTO_CORRECTED>", "</ZANTO_CORRECTED>");
}
