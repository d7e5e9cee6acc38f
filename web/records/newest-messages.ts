import type { ChatMessage } from "./chat-types";

// A prompt reads the end of a chat that may hold thousands of messages; these read it from the
// end and stop once they have what they need, instead of filtering the whole history.

/** The newest `count` messages that `keep` accepts, in chat order. */
export function newestMessages(
  messages: readonly ChatMessage[],
  count: number,
  keep: (message: ChatMessage) => boolean,
): ChatMessage[] {
  const newest: ChatMessage[] = [];
  for (let index = messages.length - 1; index >= 0 && newest.length < count; index--) {
    const message = messages[index] as ChatMessage;
    if (keep(message)) newest.push(message);
  }
  return newest.reverse();
}

/** The newest message that `keep` accepts, if any. */
export function newestMessage(
  messages: readonly ChatMessage[],
  keep: (message: ChatMessage) => boolean,
): ChatMessage | undefined {
  return newestMessages(messages, 1, keep)[0];
}
