// The tolerant reader of the story memory's model answers. Asked for JSON, local models wrap it
// in fences, put reasoning before it (sometimes unclosed), break lines inside strings, leave
// keys bare, write Python literals or trailing commas, answer a bare list or plain prose. The
// reader never throws: it finds the first usable object or reports none.

type JsonValue = unknown;

function textOf(value: unknown): string | undefined {
  if (typeof value !== "object" || value === null) return undefined;
  const record = value as { text?: unknown; content?: unknown };
  if (typeof record.text === "string") return record.text;
  return typeof record.content === "string" ? record.content : undefined;
}

export function contentToText(value: unknown): string {
  if (typeof value === "string") return value;
  if (Array.isArray(value)) {
    return value
      .map((element) => (typeof element === "string" ? element : textOf(element)))
      .filter((text): text is string => Boolean(text))
      .join("\n");
  }
  return textOf(value) ?? "";
}

const THINK_OPEN = /<think\b[^>]*>/i;
const THINK_CLOSE = /<\/think\s*>/i;
const THINK_BLOCK = /<think\b[^>]*>[\s\S]*?<\/think\s*>/gi;
const JSON_FENCE_OPEN = "```json";

/** The answer after an unclosed reasoning block: from its last JSON-looking start, else "". */
function afterUnclosedThinking(text: string): string {
  const fence = text.lastIndexOf(JSON_FENCE_OPEN);
  const object = text.lastIndexOf("\n{");
  const list = text.lastIndexOf("\n[");
  const start = Math.max(fence, object, list);
  if (start < 0) return "";
  return text.slice(start + (start === fence ? JSON_FENCE_OPEN.length : 1));
}

export function stripThinkAndFences(value: unknown): string {
  let text = contentToText(value).trim();
  if (text === "") return "";
  if (THINK_OPEN.test(text) && !THINK_CLOSE.test(text)) text = afterUnclosedThinking(text);
  return text
    .replace(THINK_BLOCK, "")
    .replace(/^```(?:json|text|markdown)?\s*/i, "")
    .replace(/\s*```$/, "")
    .trim();
}

export function escapeControlCharsInStrings(text: string): string {
  let result = "";
  let inString = false;
  let escaped = false;
  for (const char of text) {
    if (escaped) {
      result += char;
      escaped = false;
    } else if (char === '"') {
      inString = !inString;
      result += char;
    } else if (inString && char === "\\") {
      result += char;
      escaped = true;
    } else if (inString && char === "\n") result += "\\n";
    else if (inString && char === "\t") result += "\\t";
    else if (!(inString && char === "\r")) result += char;
  }
  return result;
}

const FENCED_BLOCK = /```(?:json)?\s*([\s\S]*?)```/gi;
const CLOSERS: Readonly<Record<string, string>> = { "{": "}", "[": "]" };

/** The end of the balanced span that opens at `start`, or -1 when it never balances. */
function balancedEnd(text: string, start: number): number {
  const expected = [CLOSERS[text.charAt(start)] ?? ""];
  let inString = false;
  for (let index = start + 1; index < text.length; index++) {
    const char = text.charAt(index);
    if (inString) {
      if (char === "\\") index++;
      else if (char === '"') inString = false;
      continue;
    }
    if (char === '"') inString = true;
    else if (char in CLOSERS) expected.push(CLOSERS[char] ?? "");
    else if (char === expected[expected.length - 1]) {
      expected.pop();
      if (expected.length === 0) return index;
    }
  }
  return -1;
}

export function findJsonCandidates(text: string): string[] {
  const candidates: string[] = [];
  for (const match of text.matchAll(FENCED_BLOCK)) {
    const block = (match[1] ?? "").trim();
    if (block !== "") candidates.push(block);
  }
  for (let index = 0; index < text.length; index++) {
    if (!(text.charAt(index) in CLOSERS)) continue;
    const end = balancedEnd(text, index);
    if (end < 0) continue;
    candidates.push(text.slice(index, end + 1));
    index = end;
  }
  return [...new Set(candidates)];
}

function tryParse(text: string): { value: JsonValue } | undefined {
  try {
    return { value: JSON.parse(text) as JsonValue };
  } catch {
    return undefined;
  }
}

function repairJson(candidate: string): string {
  return escapeControlCharsInStrings(candidate)
    .replace(/[“”]/g, '"')
    .replace(/([{,]\s*)([A-Za-z_][A-Za-z0-9_]*)\s*:/g, '$1"$2":')
    .replace(/\bNone\b/g, "null")
    .replace(/\bTrue\b/g, "true")
    .replace(/\bFalse\b/g, "false")
    .replace(/,\s*([}\]])/g, "$1");
}

/** The candidate's JSON value, read as it stands or after one repair; undefined when neither. */
export function parseLenientJson(candidate: string): JsonValue {
  return (tryParse(candidate) ?? tryParse(repairJson(candidate)))?.value;
}

/** The first object the answer holds; a bare list of findings reads as {issues: list}. */
export function parseModelJson(output: unknown): Record<string, unknown> | undefined {
  const text = stripThinkAndFences(output);
  if (text === "") return undefined;
  for (const candidate of findJsonCandidates(text)) {
    const value = parseLenientJson(candidate);
    if (Array.isArray(value)) return { issues: value };
    if (typeof value === "object" && value !== null) return value as Record<string, unknown>;
  }
  return undefined;
}
