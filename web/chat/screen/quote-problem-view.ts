import type { QuoteProblem } from "../quote-problems";

// Where a quotation problem sits, as line and column, and the line around it for the preview.

export interface TextPosition {
  readonly line: number;
  readonly column: number;
}

export function problemPosition(text: string, index: number): TextPosition {
  const before = text.slice(0, index).split("\n");
  return { line: before.length, column: (before[before.length - 1] ?? "").length + 1 };
}

export interface ProblemPreview {
  readonly before: string;
  /** The character at the problem, a blank when the text ends there. */
  readonly mark: string;
  readonly after: string;
  /** "⟵ " and the expected closing marks, for an unclosed quotation that knows them. */
  readonly hint: string;
}

export function problemPreview(text: string, problem: QuoteProblem): ProblemPreview {
  const lineStart = text.lastIndexOf("\n", problem.index - 1) + 1;
  const lineEnd = text.indexOf("\n", problem.index);
  const end = lineEnd === -1 ? text.length : lineEnd;
  const mark = problem.index < end ? text.charAt(problem.index) : " ";
  const hint =
    problem.kind === "unclosed" && problem.expected.length > 0
      ? `\u00a0⟵ ${problem.expected.join(" / ")}`
      : "";
  return {
    before: text.slice(lineStart, problem.index),
    mark,
    after: text.slice(Math.min(problem.index + 1, end), end),
    hint,
  };
}

/** Where the caret goes when the dialog opens: a range to select. */
export function problemSelection(text: string, problem: QuoteProblem): [number, number] {
  if (problem.kind === "mismatched") return [problem.index, problem.index + 1];
  const lineEnd = text.indexOf("\n", problem.index);
  const end = lineEnd === -1 ? text.length : lineEnd;
  return [end, end];
}
