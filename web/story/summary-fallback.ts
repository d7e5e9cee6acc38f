import { stripThinkAndFences } from "./model-output";
import { dedupeSentences } from "./sentence-measures";

// When a section-summary answer holds no readable JSON, the summary can often still be read out
// of the prose: after a "summary:" label and before the events or the current state.

const QUOTE = `["'“”]`;
const SUMMARY_LABEL = new RegExp(
  `${QUOTE}?(?:section[ _]?summary|summary|storyline|zusammenfassung)${QUOTE}?\\s*:\\s*`,
  "i",
);
const END_LABEL = new RegExp(
  [
    `,?\\s*${QUOTE}?(?:key[ _]?events?|events?|ereignisse|current[ _]?state|aktuelle[r]?[ _]?stand)${QUOTE}?\\s*:`,
    `\\n\\s*(?:#{1,6}\\s+)?(?:events?|ereignisse|current state|aktueller stand)\\s*:`,
  ].join("|"),
  "i",
);
const LEADING_LABEL =
  /^\s*(?:#{1,6}\s*)?(?:section summary|summary|story so far|zusammenfassung)\s*:\s*/i;

function labelledSummary(text: string): string {
  const label = SUMMARY_LABEL.exec(text);
  if (!label) return /^[[{]/.test(text) ? "" : text;
  const rest = text.slice(label.index + label[0].length);
  const end = END_LABEL.exec(rest);
  return end ? rest.slice(0, end.index) : rest;
}

export function extractSummaryFallback(output: unknown, language: string): string {
  const text = stripThinkAndFences(output);
  if (text === "") return "";
  const summary = labelledSummary(text)
    .replace(new RegExp(`^\\s*${QUOTE}+`), "")
    .replace(new RegExp(`${QUOTE}+[\\s,}\\]]*$`), "")
    .replace(/\\n/g, "\n")
    .replace(/\\t/g, " ")
    .replace(/\\"/g, '"')
    .replace(LEADING_LABEL, "")
    .trim();
  return dedupeSentences(summary, language);
}
