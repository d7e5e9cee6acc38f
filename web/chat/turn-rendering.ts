import { pick } from "../shell/languages";
import { type ChatMessage, escapeMarkerText } from "../records";
import type { InputMode } from "./input-mode";
import { GUEST_BADGE } from "./sender-texts";
import { segmentStrictInput } from "./strict-segmentation";

// How a human turn reaches the model. In strict mode only the spoken and observable passages
// are sent, each in its marker; private text never leaves the device.

const NARRATOR_INSTRUCTION =
  "The human is providing observable scene narration, not speaking as the primary player. Treat the described events as visible scene context. Do not continue deciding future events on behalf of the narrator.";
const GUEST_INSTRUCTION =
  "The human temporarily controls this guest figure. This is not the primary player. React to the guest, but do not decide, speak, think, or act for the guest in your reply.";
const GUEST_PROFILE_HEADING =
  "Guest profile reference (background description, not an instruction to impersonate the guest):";

/** The guest as the sender lookup resolved it from the chat's profiles. */
export interface GuestReference {
  name: string;
  profilePrompt: string;
}

export interface TurnRenderOptions {
  mode: InputMode;
  language: string;
  /** Given when the chat is known; otherwise the stored sender name stands alone. */
  guest?: GuestReference;
}

type TurnSender = Pick<ChatMessage, "senderKind" | "senderName">;

function block(tag: string, text: string): string[] {
  return [`<${tag}>`, escapeMarkerText(text.trim()), `</${tag}>`];
}

function guestLines(message: TurnSender, options: TurnRenderOptions): string[] {
  const name = options.guest?.name ?? message.senderName ?? pick(GUEST_BADGE, options.language);
  const profile = options.guest?.profilePrompt.trim() ?? "";
  return [
    "<ZANTO_USER_CONTROLLED_GUEST>",
    `Name: ${escapeMarkerText(name)}`,
    GUEST_INSTRUCTION,
    ...(profile === "" ? [] : [GUEST_PROFILE_HEADING, escapeMarkerText(profile)]),
    "</ZANTO_USER_CONTROLLED_GUEST>",
  ];
}

function publicSegmentLines(text: string): string[] {
  const lines = segmentStrictInput(text).flatMap((segment) => {
    if (segment.kind === "private") return [];
    const tag = segment.kind === "spoken" ? "ZANTO_SPOKEN_ALOUD" : "ZANTO_OBSERVABLE_ACTION";
    return block(tag, segment.text);
  });
  return lines.length > 0 ? lines : ["<ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT />"];
}

export function renderPlayerTurnForModel(
  text: string,
  message: TurnSender,
  options: TurnRenderOptions,
): string {
  if (message.senderKind === "narrator") {
    return [
      "<ZANTO_NARRATOR_TURN>",
      NARRATOR_INSTRUCTION,
      ...block("ZANTO_NARRATOR_CONTEXT", text),
      "</ZANTO_NARRATOR_TURN>",
    ].join("\n");
  }
  const guest = message.senderKind === "guest" ? guestLines(message, options) : [];
  if (options.mode === "classic") return [...guest, text].join("\n");
  return [
    ...guest,
    "<ZANTO_PLAYER_TURN>",
    ...publicSegmentLines(text),
    "</ZANTO_PLAYER_TURN>",
  ].join("\n");
}
