import { type ChatMessage, stripMarkers } from "../records";
import type { InputMode } from "./input-mode";
import { segmentStrictInput, visitStrictSegments, type SegmentKind } from "./strict-segmentation";

// What others may see of a human turn. Everything that matches names, keywords or places in
// user text reads these views, never the raw text, so strict-mode thoughts stay private. The
// views read the current mode: after a mode change old turns are read under the new one.

type TurnSender = Pick<ChatMessage, "senderKind">;

const HISTORY_LABELS: Record<Exclude<SegmentKind, "private">, string> = {
  spoken: "[spoken aloud] ",
  observable: "[observable action] ",
};
const NARRATION_LABEL = "[visible scene narration] ";

function publicSegments(text: string) {
  return segmentStrictInput(text).flatMap((segment) =>
    segment.kind === "private" ? [] : [{ kind: segment.kind, text: segment.text.trim() }],
  );
}

/** The public text of a user turn as one line of prose. */
export function visibleMessageText(text: string, message: TurnSender, mode: InputMode): string {
  if (message.senderKind === "narrator") return stripMarkers(text).trim();
  if (mode === "classic") return text;
  return publicSegments(text)
    .map((segment) => segment.text)
    .filter((piece) => piece !== "")
    .join(" ");
}

/** The public text of a user turn as labelled lines for the story memory. */
export function historyLineForModel(text: string, message: TurnSender, mode: InputMode): string {
  if (message.senderKind === "narrator") return NARRATION_LABEL + stripMarkers(text).trim();
  if (mode === "classic") return text;
  return publicSegments(text)
    .map((segment) => HISTORY_LABELS[segment.kind] + segment.text)
    .join("\n");
}

/** The private texts of the player's and guests' turns; narrator turns have none. */
export function collectPrivateSegments(
  messages: readonly ChatMessage[],
  mode: InputMode,
): string[] {
  if (mode === "classic") return [];
  return messages
    .filter((message) => message.role === "user" && message.senderKind !== "narrator")
    .flatMap((message) => segmentStrictInput(message.content))
    .filter((segment) => segment.kind === "private")
    .map((segment) => segment.text.trim())
    .filter((text) => text !== "");
}

export function collectPublicUserText(messages: readonly ChatMessage[], mode: InputMode): string {
  return messages
    .filter((message) => message.role === "user")
    .map((message) => visibleMessageText(message.content, message, mode))
    .filter((text) => text.trim() !== "")
    .join(" ");
}

interface TurnViews {
  privateTexts: string[];
  publicText: string;
}

/** No segment is blank, so none is empty once trimmed. */
function takeSegment(views: TurnViews, kind: SegmentKind, segment: string): void {
  const text = segment.trim();
  if (kind === "private") views.privateTexts.push(text);
  else views.publicText = views.publicText === "" ? text : `${views.publicText} ${text}`;
}

/**
 * The private texts and the public text of one turn, as `collectPrivateSegments` and
 * `collectPublicUserText` give them for this turn alone, from one reading of its text.
 */
export function turnViews(message: ChatMessage, mode: InputMode): TurnViews {
  if (message.role !== "user") return { privateTexts: [], publicText: "" };
  if (mode === "classic" || message.senderKind === "narrator") {
    const visible = visibleMessageText(message.content, message, mode);
    return { privateTexts: [], publicText: visible.trim() === "" ? "" : visible };
  }
  // A long chat's first request reads thousands of turns before any of this code is warm, so the
  // segments are taken as the reader hands them on, without a list, and the public text grows
  // in place.
  const views: TurnViews = { privateTexts: [], publicText: "" };
  visitStrictSegments(message.content, views, takeSegment);
  return views;
}
