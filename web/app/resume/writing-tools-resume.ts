import type { ResumeAdapter } from "../../shell/resume";
import type { ToolTexts } from "../../tools";
import { signalCell } from "./signal-cell";

// The proofreader's and the message rewrite's texts. Both dialogs close with the others after a
// restart; their texts wait for the next opening. The insert dialog's texts are the chat
// screen's.

export function writingToolsResume(tools: {
  readonly proofreader: ToolTexts;
  readonly rewrite: ToolTexts;
}): ResumeAdapter {
  const { proofreader, rewrite } = tools;
  return {
    cells: {
      proofreaderSource: signalCell(proofreader.source),
      proofreaderResult: signalCell(proofreader.result),
      messageRewriteSource: signalCell(rewrite.source),
      messageRewriteResult: signalCell(rewrite.result),
    },
  };
}
