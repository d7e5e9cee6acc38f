import { type ChatMessage, type MessageVariant, messageVariants } from "../records";

// Moving between and dropping the alternative replies of an AI message.

/** The position of the shown variant among the message's variants; 0 when it is not found. */
export function activeVariantIndex(message: ChatMessage): number {
  const index = messageVariants(message).findIndex(
    (variant) => variant.id === message.activeVariantId,
  );
  return Math.max(0, index);
}

/** The variant one step back (-1) or forward (+1), wrapping round; null with fewer than two. */
export function steppedVariant(message: ChatMessage, step: -1 | 1): MessageVariant | null {
  const variants = messageVariants(message);
  if (variants.length < 2) return null;
  const next = (activeVariantIndex(message) + step + variants.length) % variants.length;
  return variants[next] ?? null;
}

export interface VariantRemoval {
  remaining: MessageVariant[];
  /** The one that followed the removed one, or the new last when the last one went. */
  shown: MessageVariant;
}

/** The variants without the shown one; null when the message has fewer than two. */
export function removeActiveVariant(message: ChatMessage): VariantRemoval | null {
  const variants = messageVariants(message);
  if (variants.length < 2) return null;
  const index = activeVariantIndex(message);
  const remaining = variants.filter((_, position) => position !== index);
  const shown = remaining[Math.min(index, remaining.length - 1)];
  return shown ? { remaining, shown } : null;
}
