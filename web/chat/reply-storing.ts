import { makeId } from "../shell/ids";
import {
  type ChatMessage,
  type ChatRecord,
  type OutputMeasure,
  appendVariant,
  applyVariant,
  messageVariants,
} from "../records";
import { mergeContinuation } from "./continuation-merge";
import { findReplyTarget } from "./reply-target";

// Storing a finished reply into a working copy of its chat (inside `updateChat`): as a new
// message, as a new variant of the regenerated message, or merged into the continued one.

export interface FinishedReply {
  content: string;
  timestamp: string;
  generation: OutputMeasure;
  /** The character who spoke; null in a free chat. */
  speakerId: string | null;
}

export type StoreOutcome = "stored" | "target-gone" | "variants-full";

export function appendNewReply(chat: ChatRecord, reply: FinishedReply): void {
  const message: ChatMessage = {
    role: "ai",
    charId: reply.speakerId,
    content: reply.content,
    timestamp: reply.timestamp,
    generation: reply.generation,
  };
  chat.messages.push(message);
}

export function addRegeneratedVariant(
  chat: ChatRecord,
  variantId: string,
  reply: FinishedReply,
): StoreOutcome {
  const index = findReplyTarget(chat.messages, variantId);
  const message = chat.messages[index];
  if (!message) return "target-gone";
  const shown = appendVariant(message, {
    id: makeId("variant"),
    content: reply.content,
    timestamp: reply.timestamp,
    charId: reply.speakerId,
    generation: reply.generation,
  });
  if (!shown) return "variants-full";
  chat.messages[index] = shown;
  return "stored";
}

export interface MergedReply {
  index: number;
  additionOffset: number;
  firstContinuation: boolean;
}

function hasContinuation(offset: number | undefined, content: string): offset is number {
  return (
    offset !== undefined && Number.isInteger(offset) && offset >= 0 && offset <= content.length
  );
}

/** Merges the continuation into the variant it continued and shows that variant; null when it is gone. */
export function mergeContinuationInto(
  chat: ChatRecord,
  variantId: string,
  reply: FinishedReply,
  language: string,
): MergedReply | null {
  const index = findReplyTarget(chat.messages, variantId);
  const message = chat.messages[index];
  if (!message) return null;
  const variants = messageVariants(message);
  const variant = variants.find((candidate) => candidate.id === variantId);
  if (!variant) return null;
  const merged = mergeContinuation(variant.content, reply.content, language);
  const earlier = variant.firstContinuationOffset;
  const continuedBefore = hasContinuation(earlier, variant.content);
  variant.content = merged.text;
  variant.timestamp = reply.timestamp;
  variant.generation = reply.generation;
  variant.firstContinuationOffset = continuedBefore ? earlier : merged.additionOffset;
  variant.continuationCount = continuedBefore ? Math.max(1, variant.continuationCount ?? 1) + 1 : 1;
  chat.messages[index] = applyVariant(message, variants, variantId);
  return { index, additionOffset: merged.additionOffset, firstContinuation: !continuedBefore };
}
