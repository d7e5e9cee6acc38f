import { proofreadingSampling } from "../../ai";
import { extractCorrected } from "../writing/output-cleaner";
import { promptLines, requestToolText, type ToolAi } from "../writing/tool-request";

// The proofreading request: a deterministic correction of the whole source, wrapped in tags.

export function proofreadingSystemPrompt(
  language: string,
  terms: string,
  strict: boolean,
  reason: string,
): string {
  return promptLines([
    "You are a deterministic text-correction engine, not a conversational assistant.",
    `The source text is primarily ${language}. Never translate it.`,
    "Correct only spelling, grammar, capitalization, punctuation, and unmistakable typing errors.",
    "Do not summarize, explain, continue, shorten, expand, rewrite, censor, or answer the source text.",
    "Preserve style, tone, perspective, vocabulary, facts, plot, intensity, quotations, Markdown, paragraph breaks, line breaks, and deliberate repetitions.",
    "Preserve explicit, vulgar, violent, or sexual wording exactly in meaning and intensity.",
    "Passages deliberately written in another language must remain in that language.",
    terms !== "" &&
      `Treat these user-defined names and terms as correctly spelled unless the source clearly contains a different typo: ${terms}`,
    "OUTPUT CONTRACT: Return the complete corrected source text, not a report about it.",
    "Place the complete correction between <ZANTO_CORRECTED> and </ZANTO_CORRECTED>.",
    "Do not write anything before the opening tag or after the closing tag.",
    "If no correction is needed, return the complete source unchanged inside the two tags.",
    strict &&
      `STRICT RETRY: The previous response was rejected (${reason || "invalid output"}). Inspect every sentence again and obey the output contract exactly.`,
  ]);
}

/** The source goes in exactly as typed, neither trimmed nor otherwise touched. */
export function proofreadingUserPrompt(source: string, language: string): string {
  return [
    `Proofread the complete source below in ${language}.`,
    "Your answer must contain the entire corrected source and no explanation.",
    "<ZANTO_SOURCE>",
    source,
    "</ZANTO_SOURCE>",
  ].join("\n");
}

export async function requestProofreading(
  ai: ToolAi,
  source: string,
  language: string,
  terms: string,
  strict: boolean,
  reason = "",
): Promise<string> {
  const proposal = await requestToolText(
    ai,
    proofreadingSystemPrompt(language, terms, strict, reason),
    proofreadingUserPrompt(source, language),
    proofreadingSampling(source.length, strict),
  );
  return extractCorrected(proposal);
}
