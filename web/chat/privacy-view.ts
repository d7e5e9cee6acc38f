import type { ChatMessage } from "./chat-types";
import type { InputMode } from "./input-mode";
import { collectPrivateSegments, collectPublicUserText } from "./turn-views";

// The private and the public text of a stretch of messages, worked out once per request: the
// private-context guard compares every model text it checks against them.

export interface PrivacyView {
  privateTexts: string[];
  publicText: string;
}

export function privacyView(messages: readonly ChatMessage[], mode: InputMode): PrivacyView {
  return {
    privateTexts: collectPrivateSegments(messages, mode),
    publicText: collectPublicUserText(messages, mode),
  };
}
