import { type ChatMessage, applyVariant, messageVariants } from "../records";

// A continued or regenerated reply is found again by the id of the variant it was asked for,
// not by its position: messages may be deleted or inserted while the model writes.

/** The id of the variant an AI message shows, or null when it holds no variant records. */
export function shownVariantId(message: ChatMessage): string | null {
  const variants = message.variants ?? [];
  const shown = variants.find((variant) => variant.id === message.activeVariantId) ?? variants[0];
  return shown?.id ?? null;
}

/** The message with its variant records, as loading the chat would give it. */
export function withVariantRecords(message: ChatMessage): ChatMessage {
  return applyVariant(message, messageVariants(message), message.activeVariantId ?? "");
}

/** Where the AI message holding the variant is now; -1 when it is gone. */
export function findReplyTarget(messages: readonly ChatMessage[], variantId: string): number {
  return messages.findIndex(
    (message) =>
      message.role === "ai" && (message.variants ?? []).some((variant) => variant.id === variantId),
  );
}
