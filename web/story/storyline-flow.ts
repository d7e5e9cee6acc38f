import { fillPlaceholders } from "../shell/i18n";
import { progressTexts } from "./progress-texts";

// The row beside the chat input that follows a held reply: its two steps, then how the update
// ended.

export interface StorylineFlowState {
  openChatId: string;
  updatingChatId: string;
  heldReplyChatId: string;
  isGenerating: boolean;
  progressText: string;
  outcome: { chatId: string; text: string } | null;
  language: string;
}

export function storylineFlowText(state: StorylineFlowState): string {
  const { openChatId } = state;
  if (openChatId === "") return "";
  const texts = progressTexts(state.language);
  if (state.updatingChatId === openChatId) {
    return fillPlaceholders(texts.flowUpdating, { progress: state.progressText });
  }
  if (state.isGenerating && state.heldReplyChatId === openChatId) return texts.flowGenerating;
  return state.outcome?.chatId === openChatId ? state.outcome.text : "";
}
