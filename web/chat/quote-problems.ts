import { isMeasureQuote, QUOTE_CHARACTERS, QUOTE_PAIRS } from "./quote-pairs";

// Unclosed and mismatched quotation marks in a human turn, found before it is sent: in strict
// mode an unclosed quotation turns the rest of the turn private, which the user should know.

export interface QuoteProblem {
  kind: "unclosed" | "mismatched";
  index: number;
  found: string;
  expected: string[];
}

interface OpenQuotation {
  mark: string;
  index: number;
  closers: readonly string[];
}

export function findQuoteProblems(text: string): QuoteProblem[] {
  const open: OpenQuotation[] = [];
  const problems: QuoteProblem[] = [];
  for (let index = 0; index < text.length; index++) {
    const char = text.charAt(index);
    const innermost = open[open.length - 1];
    if (innermost?.closers.includes(char)) {
      open.pop();
      continue;
    }
    if (!innermost && isMeasureQuote(text, index)) continue;
    const closers = QUOTE_PAIRS.get(char);
    if (closers) {
      open.push({ mark: char, index, closers });
    } else if (QUOTE_CHARACTERS.has(char)) {
      problems.push({
        kind: "mismatched",
        index,
        found: char,
        expected: [...(innermost?.closers ?? [])],
      });
    }
  }
  for (const quotation of open) {
    problems.push({
      kind: "unclosed",
      index: quotation.index,
      found: quotation.mark,
      expected: [...quotation.closers],
    });
  }
  return problems.sort((a, b) => a.index - b.index);
}
