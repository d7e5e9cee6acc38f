import {
  type ChatMessage,
  type MessageVariant,
  applyVariant,
  messageVariants,
} from "../../records";

// A message after its text was edited by hand. The figures of the generation and the
// continuation boundary described the old text, so they go; a reply's shown variant takes the
// new text too, so switching variants back and forth keeps the edit.

function withoutOutputFacts<T extends ChatMessage | MessageVariant>(record: T): T {
  const copy = { ...record };
  delete copy.generation;
  delete copy.firstContinuationOffset;
  delete copy.continuationCount;
  return copy;
}

export function editedMessage(message: ChatMessage, text: string): ChatMessage {
  const edited = withoutOutputFacts({ ...message, content: text });
  if (message.role !== "ai") return edited;
  const variants = messageVariants(message);
  const activeId = message.activeVariantId ?? variants[0]?.id ?? "";
  const changed = variants.map((variant) =>
    variant.id === activeId ? withoutOutputFacts({ ...variant, content: text }) : variant,
  );
  return applyVariant(edited, changed, activeId);
}
