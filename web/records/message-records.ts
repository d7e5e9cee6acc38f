import { makeId } from "../shell/ids";
import type { ChatMessage, MessageVariant, OutputMeasure } from "./chat-types";
import { cutText, isObject, trimmedId, type JsonObject } from "../shell/record-helpers";
import {
  FINISH_REASON_MAX_CHARS,
  ID_MAX_CHARS,
  MAX_CONTINUATIONS,
  MAX_TOKENS,
  MAX_VARIANTS_PER_MESSAGE,
  SENDER_NAME_MAX_CHARS,
  SENDER_PROFILE_ID_MAX_CHARS,
} from "./message-limits";
import {
  isNormalMeasure,
  isNormalMessage,
  isNormalVariant,
  isNormalVariantList,
} from "./message-normal-form";

// Messages and their alternative replies. The text an AI message shows always comes from its
// active variant, so switching variants never loses a reply. A stored message (or part of one)
// that already holds its normal form is kept as it is, not copied.

function storedNumber(value: unknown): number {
  return typeof value === "number" || typeof value === "string" ? Number(value) : NaN;
}

export function normalizeOutputMeasure(value: unknown): OutputMeasure | undefined {
  if (isNormalMeasure(value)) return value;
  if (!isObject(value)) return undefined;
  const outputTokens = storedNumber(value.outputTokens);
  const maxTokens = storedNumber(value.maxTokens);
  if (!Number.isFinite(outputTokens) || outputTokens < 0) return undefined;
  if (!Number.isFinite(maxTokens) || maxTokens < 1) return undefined;
  const reason = typeof value.finishReason === "string" ? value.finishReason.trim() : "";
  return {
    outputTokens: Math.min(MAX_TOKENS, Math.round(outputTokens)),
    maxTokens: Math.min(MAX_TOKENS, Math.round(maxTokens)),
    exact: Boolean(value.exact),
    finishReason: reason === "" ? null : cutText(reason, FINISH_REASON_MAX_CHARS),
  };
}

interface ContinuationFields {
  firstContinuationOffset?: number;
  continuationCount?: number;
}

function continuationFields(stored: JsonObject, content: string): ContinuationFields {
  const offset = stored.firstContinuationOffset;
  if (typeof offset !== "number" || !Number.isFinite(offset)) return {};
  const count = stored.continuationCount;
  return {
    firstContinuationOffset: Math.min(content.length, Math.max(0, Math.round(offset))),
    continuationCount:
      typeof count === "number" && Number.isFinite(count)
        ? Math.min(MAX_CONTINUATIONS, Math.max(1, Math.round(count)))
        : 1,
  };
}

type ReplyFields = Omit<MessageVariant, "id" | "content">;

/** The fields a reply shares with its message, leaving out the ones that are absent. */
function replyFields(source: MessageVariant | ChatMessage): ReplyFields {
  const fields: ReplyFields = { charId: source.charId };
  if (source.timestamp !== undefined) fields.timestamp = source.timestamp;
  if (source.generation) fields.generation = { ...source.generation };
  if (source.firstContinuationOffset !== undefined) {
    fields.firstContinuationOffset = source.firstContinuationOffset;
    fields.continuationCount = source.continuationCount ?? 1;
  }
  return fields;
}

export function copyVariant(variant: MessageVariant): MessageVariant {
  return { id: variant.id, content: variant.content, ...replyFields(variant) };
}

export function copyMessage(message: ChatMessage): ChatMessage {
  const copy: ChatMessage = { ...message };
  if (message.generation) copy.generation = { ...message.generation };
  if (message.variants) copy.variants = message.variants.map(copyVariant);
  return copy;
}

export function copyMessages(messages: readonly ChatMessage[]): ChatMessage[] {
  return messages.map(copyMessage);
}

function variantFromMessage(message: ChatMessage): MessageVariant {
  return { id: makeId("variant"), content: message.content, ...replyFields(message) };
}

/** All replies of an AI message, the shown one included, as copies; [] for other messages. */
export function messageVariants(message: ChatMessage): MessageVariant[] {
  if (message.role !== "ai") return [];
  return message.variants?.length
    ? message.variants.map(copyVariant)
    : [variantFromMessage(message)];
}

/** The message showing the chosen variant (else the first), with copies of all variants. */
export function applyVariant(
  message: ChatMessage,
  variants: readonly MessageVariant[],
  chosenId: string,
): ChatMessage {
  const shown: ChatMessage = { ...message };
  delete shown.timestamp;
  delete shown.generation;
  delete shown.firstContinuationOffset;
  delete shown.continuationCount;
  delete shown.variants;
  delete shown.activeVariantId;
  const chosen = variants.find((variant) => variant.id === chosenId) ?? variants[0];
  if (!chosen) return shown;
  return {
    ...shown,
    content: chosen.content,
    ...replyFields(chosen),
    variants: variants.map(copyVariant),
    activeVariantId: chosen.id,
  };
}

/**
 * The message with `variant` added and shown; null when the message already holds the most
 * variants a chat stores, so a new reply is never silently dropped at the next load.
 */
export function appendVariant(message: ChatMessage, variant: MessageVariant): ChatMessage | null {
  const variants = messageVariants(message);
  if (variants.length >= MAX_VARIANTS_PER_MESSAGE) return null;
  return applyVariant(message, [...variants, variant], variant.id);
}

function senderFields(stored: JsonObject): Partial<ChatMessage> {
  if (stored.senderKind === "narrator") return { senderKind: "narrator" };
  if (stored.senderKind !== "guest") return {};
  const fields: Partial<ChatMessage> = { senderKind: "guest" };
  if (typeof stored.senderProfileId === "string") {
    const id = cutText(stored.senderProfileId.trim(), SENDER_PROFILE_ID_MAX_CHARS);
    fields.senderProfileId = id === "" ? null : id;
  }
  if (typeof stored.senderName === "string") {
    const name = cutText(stored.senderName.trim(), SENDER_NAME_MAX_CHARS);
    if (name !== "") fields.senderName = name;
  }
  return fields;
}

/**
 * A stored variant as a message keeps it: the fields in the order of `copyVariant`, built at
 * once. A long history has a reply for every second message, and the load reads them all.
 */
function storedVariant(value: unknown): MessageVariant | null {
  if (isNormalVariant(value)) return value;
  if (!isObject(value) || typeof value.content !== "string") return null;
  const variant: MessageVariant = {
    id: cutText(trimmedId(value.id) ?? makeId("variant"), ID_MAX_CHARS),
    content: value.content,
    charId: typeof value.charId === "string" ? value.charId : null,
  };
  if (typeof value.timestamp === "string") variant.timestamp = value.timestamp;
  const generation = normalizeOutputMeasure(value.generation);
  if (generation) variant.generation = generation;
  const continuation = continuationFields(value, value.content);
  if (continuation.firstContinuationOffset !== undefined) {
    variant.firstContinuationOffset = continuation.firstContinuationOffset;
    variant.continuationCount = continuation.continuationCount ?? 1;
  }
  return variant;
}

function storedVariants(value: unknown): MessageVariant[] {
  if (isNormalVariantList(value)) return value;
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const variants: MessageVariant[] = [];
  for (const stored of value) {
    const variant = storedVariant(stored);
    if (!variant || seen.has(variant.id)) continue;
    seen.add(variant.id);
    variants.push(variant);
    if (variants.length === MAX_VARIANTS_PER_MESSAGE) break;
  }
  return variants;
}

/** What `applyVariant` makes of a message whose variants are fresh copies already. */
function showVariant(variants: MessageVariant[], chosen: MessageVariant): ChatMessage {
  const message: ChatMessage = { role: "ai", content: chosen.content, charId: chosen.charId };
  if (chosen.timestamp !== undefined) message.timestamp = chosen.timestamp;
  if (chosen.generation) message.generation = { ...chosen.generation };
  if (chosen.firstContinuationOffset !== undefined) {
    message.firstContinuationOffset = chosen.firstContinuationOffset;
    message.continuationCount = chosen.continuationCount ?? 1;
  }
  message.variants = variants;
  message.activeVariantId = chosen.id;
  return message;
}

function storedAiMessage(value: JsonObject, content: string): ChatMessage {
  const stored = storedVariants(value.variants);
  const [first] = stored;
  if (first === undefined) {
    const generation = normalizeOutputMeasure(value.generation);
    const message: ChatMessage = {
      role: "ai",
      content,
      ...(typeof value.timestamp === "string" ? { timestamp: value.timestamp } : {}),
      charId: typeof value.charId === "string" ? value.charId : null,
      ...(generation ? { generation } : {}),
      ...continuationFields(value, content),
    };
    return applyVariant(message, [variantFromMessage(message)], "");
  }
  const activeId = value.activeVariantId;
  const chosen =
    (typeof activeId === "string" && stored.find((variant) => variant.id === activeId)) || first;
  return showVariant(stored, chosen);
}

export function normalizeMessage(value: unknown): ChatMessage | null {
  if (isNormalMessage(value)) return value;
  if (!isObject(value) || typeof value.content !== "string") return null;
  const role = value.role;
  if (role !== "user" && role !== "ai" && role !== "system") return null;
  if (role === "ai") return storedAiMessage(value, value.content);
  const content = value.content;
  const charId = typeof value.charId === "string" ? value.charId : null;
  const message: ChatMessage =
    typeof value.timestamp === "string"
      ? { role, content, timestamp: value.timestamp, charId }
      : { role, content, charId };
  const generation = normalizeOutputMeasure(value.generation);
  if (generation) message.generation = generation;
  return role === "user" ? Object.assign(message, senderFields(value)) : message;
}
