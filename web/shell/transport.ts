import type { CommandArgs } from "./commands";

/**
 * Something the host tells the page about its window: a close request (its close button, the
 * system's close command), or the end of the session (the process was told to end).
 */
export type WindowEvent = "close-requested" | "session-end";

/**
 * A text the page holds that a call hands over beside its arguments: the text itself, or the
 * JSON text of `json`, which is then encoded part by part as it goes rather than whole beforehand
 * (for a picture of 30 MiB, a whole encode alone would hold the page for a tenth of a second).
 */
export type HeldText = string | { readonly json: string };

/** The text that `text` stands for. */
export function wholeText(text: HeldText): string {
  return typeof text === "string" ? text : JSON.stringify(text.json);
}

/** How a call's long texts travel; every member may be left out. */
export interface Sending {
  /** Reach the command as its argument "texts", carried apart from the arguments' JSON text. */
  readonly texts?: readonly HeldText[];
  /**
   * A file the user chose, as the one text beside the arguments (with no `texts`): the window
   * reads its UTF-8 text itself, so it crosses neither the page's memory nor the channel.
   */
  readonly file?: Blob;
  /**
   * The page gets a turn between the parts of long texts, so that no task of it lasts long (a
   * save while the user works); left out, they go at once, which is quickest when the user waits
   * for the call anyway (an import behind its dialog).
   */
  readonly yieldBetweenParts?: boolean;
}

/**
 * The arguments as the command reads them: `sending`'s texts or file, if any, as their member
 * "texts".
 * Only a file is awaited, so calls that hand over no file settle in the order they were made.
 */
export async function argsWithTexts(
  args: CommandArgs,
  sending: Sending = {},
): Promise<CommandArgs> {
  if (sending.file) return { ...args, texts: [await sending.file.text()] };
  if (!sending.texts) return args;
  return { ...args, texts: sending.texts.map(wholeText) };
}

/** Carries one command to the native side and settles with its value or its error text. */
export interface CommandTransport {
  call(name: string, args: CommandArgs, sending?: Sending): Promise<unknown>;
  /** Hears what the host reports about the window; set once, by the bridge. */
  listen(listener: (event: WindowEvent) => void): void;
}

/** The native side answers every call with exactly one of these, the same shape on every host. */
export type HostAnswer = { ok: unknown } | { error: string };

export class CommandError extends Error {
  override readonly name = "CommandError";
}

/** What a call ends with when its answer cannot be read. */
export const UNREADABLE_ANSWER = "Die Antwort der App war unlesbar.";

export function settleAnswer(answer: unknown): unknown {
  if (typeof answer === "object" && answer !== null) {
    if ("error" in answer && typeof answer.error === "string") throw new CommandError(answer.error);
    if ("ok" in answer) return answer.ok;
  }
  throw new CommandError(UNREADABLE_ANSWER);
}
