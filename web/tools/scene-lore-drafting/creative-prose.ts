import { creativeWritingSampling } from "../../ai";
import { promptLines, requestToolText, type ToolAi } from "../writing/tool-request";

// The creative prose request of the scene book and the lore panel: the task as the user
// message, the output language forced by the system message.

export function creativeProseSystemPrompt(language: string): string {
  return promptLines([
    "You are the creative-writing assistant inside the ZANTO scene and lore editor.",
    `Write the complete result exclusively in ${language}.`,
    `Even when the task instructions, source text, names or bullet points contain another language, the final prose must be in ${language}.`,
    "Do not switch to English unless English is the requested output language.",
    "Return only the finished prose without a heading, introduction, explanation, translation note or Markdown code block.",
  ]);
}

export async function requestCreativeProse(
  ai: ToolAi,
  language: string,
  task: string,
  temperature: number,
  maxTokens: number,
): Promise<string> {
  const proposal = await requestToolText(
    ai,
    creativeProseSystemPrompt(language),
    task,
    creativeWritingSampling(temperature, maxTokens),
  );
  return proposal.trim();
}
