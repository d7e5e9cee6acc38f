import type { ChatMessage, MessageVariant, OutputMeasure } from "./chat-types";
import { isPlainArray, isPlainObject, type JsonObject } from "../shell/record-helpers";
import {
  FINISH_REASON_MAX_CHARS,
  ID_MAX_CHARS,
  MAX_CONTINUATIONS,
  MAX_TOKENS,
  MAX_VARIANTS_PER_MESSAGE,
  SENDER_NAME_MAX_CHARS,
  SENDER_PROFILE_ID_MAX_CHARS,
} from "./message-limits";

// Whether a stored message already holds what its normaliser makes of it: the same members
// with the same values, each within its rules, in whatever order they were written (the order
// means nothing to a record, and older versions wrote some members in another). Nearly every
// stored message does, and a long history has hundreds of thousands: the load keeps those
// objects as parsed instead of building a copy of each. The rules are the normaliser's
// (message-records.ts) read as conditions; a property test holds the two together.

/**
 * 1 for a member that is there, else 0. A record holds no more members than those it counts
 * this way: none of another name, none left undefined.
 */
function present(member: unknown): number {
  return member === undefined ? 0 : 1;
}

/**
 * How many members the record holds, as `Object.keys` would count them but without the list it
 * makes for each of the hundreds of thousands of records a load checks. The engine reads an own
 * name met in a `for in` loop from the object's layout; `Object.hasOwn` it looks up anew.
 */
function memberCount(value: JsonObject): number {
  let count = 0;
  for (const name in value) if (Object.prototype.hasOwnProperty.call(value, name)) count += 1;
  return count;
}

function isWholeNumber(value: unknown, min: number, max: number): boolean {
  return typeof value === "number" && Number.isInteger(value) && value >= min && value <= max;
}

/** A text that trimming and cutting to `maxLength` leave as it is, and not empty. */
function isTrimmedText(value: unknown, maxLength: number): value is string {
  return (
    typeof value === "string" && value !== "" && value.length <= maxLength && value.trim() === value
  );
}

function isSpeaker(value: unknown): boolean {
  return value === null || typeof value === "string";
}

function isOptionalText(value: unknown): boolean {
  return value === undefined || typeof value === "string";
}

export function isNormalMeasure(value: unknown): value is OutputMeasure {
  return (
    isPlainObject(value) &&
    memberCount(value) === 4 &&
    isWholeNumber(value.outputTokens, 0, MAX_TOKENS) &&
    isWholeNumber(value.maxTokens, 1, MAX_TOKENS) &&
    typeof value.exact === "boolean" &&
    (value.finishReason === null || isTrimmedText(value.finishReason, FINISH_REASON_MAX_CHARS))
  );
}

function continuationMembers(value: JsonObject): number {
  return present(value.firstContinuationOffset) + present(value.continuationCount);
}

function hasNormalContinuation(value: JsonObject, content: string): boolean {
  if (value.firstContinuationOffset === undefined) return value.continuationCount === undefined;
  return (
    isWholeNumber(value.firstContinuationOffset, 0, content.length) &&
    isWholeNumber(value.continuationCount, 1, MAX_CONTINUATIONS)
  );
}

export function isNormalVariant(value: unknown): value is MessageVariant {
  return (
    isPlainObject(value) &&
    memberCount(value) ===
      3 + present(value.timestamp) + present(value.generation) + continuationMembers(value) &&
    isTrimmedText(value.id, ID_MAX_CHARS) &&
    typeof value.content === "string" &&
    isSpeaker(value.charId) &&
    isOptionalText(value.timestamp) &&
    (value.generation === undefined || isNormalMeasure(value.generation)) &&
    hasNormalContinuation(value, value.content)
  );
}

/** Whether a variant before `index` has the id; those before it are normal variants. */
function hasEarlierId(variants: readonly unknown[], index: number, id: string): boolean {
  for (let earlier = 0; earlier < index; earlier++) {
    if ((variants[earlier] as MessageVariant).id === id) return true;
  }
  return false;
}

/** At most the variants a message keeps, each normal, no id twice. */
export function isNormalVariantList(value: unknown): value is MessageVariant[] {
  if (!isPlainArray(value) || value.length > MAX_VARIANTS_PER_MESSAGE) return false;
  // Most replies have one or two variants: comparing with the earlier ones costs no set.
  for (let index = 0; index < value.length; index++) {
    const variant = value[index];
    if (!isNormalVariant(variant) || hasEarlierId(value, index, variant.id)) return false;
  }
  return true;
}

function variantOf(variants: readonly MessageVariant[], id: unknown): MessageVariant | undefined {
  for (const variant of variants) if (variant.id === id) return variant;
  return undefined;
}

function isSameMeasure(shown: unknown, chosen: OutputMeasure | undefined): boolean {
  if (chosen === undefined) return shown === undefined;
  return (
    isNormalMeasure(shown) &&
    shown.outputTokens === chosen.outputTokens &&
    shown.maxTokens === chosen.maxTokens &&
    shown.exact === chosen.exact &&
    shown.finishReason === chosen.finishReason
  );
}

/** A reply shows its active variant: its text, speaker, time, measure and continuation. */
function isNormalReply(value: JsonObject): boolean {
  const members =
    5 + present(value.timestamp) + present(value.generation) + continuationMembers(value);
  if (memberCount(value) !== members || !isNormalVariantList(value.variants)) return false;
  const chosen = variantOf(value.variants, value.activeVariantId);
  return (
    chosen !== undefined &&
    value.content === chosen.content &&
    value.charId === chosen.charId &&
    value.timestamp === chosen.timestamp &&
    isSameMeasure(value.generation, chosen.generation) &&
    value.firstContinuationOffset === chosen.firstContinuationOffset &&
    value.continuationCount === chosen.continuationCount
  );
}

/** Only a player's turn names a sender: the narrator, or a guest with what is known of them. */
function hasNormalSender(value: JsonObject): boolean {
  if (value.senderKind === undefined) {
    return value.senderProfileId === undefined && value.senderName === undefined;
  }
  if (value.role !== "user") return false;
  if (value.senderKind === "narrator") {
    return value.senderProfileId === undefined && value.senderName === undefined;
  }
  return (
    value.senderKind === "guest" &&
    (value.senderProfileId === undefined ||
      isTrimmedText(value.senderProfileId, SENDER_PROFILE_ID_MAX_CHARS)) &&
    (value.senderName === undefined || isTrimmedText(value.senderName, SENDER_NAME_MAX_CHARS))
  );
}

function isNormalTurn(value: JsonObject): boolean {
  return (
    memberCount(value) ===
      3 +
        present(value.timestamp) +
        present(value.generation) +
        present(value.senderKind) +
        present(value.senderProfileId) +
        present(value.senderName) &&
    isOptionalText(value.timestamp) &&
    isSpeaker(value.charId) &&
    (value.generation === undefined || isNormalMeasure(value.generation)) &&
    hasNormalSender(value)
  );
}

export function isNormalMessage(value: unknown): value is ChatMessage {
  if (!isPlainObject(value) || typeof value.content !== "string") return false;
  if (value.role === "ai") return isNormalReply(value);
  return (value.role === "user" || value.role === "system") && isNormalTurn(value);
}
