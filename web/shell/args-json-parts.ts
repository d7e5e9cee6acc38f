import type { CommandArgs } from "./commands";
import { jsonTextPart, textPart, textPartCount } from "./text-parts";

// A command's arguments as JSON text in parts, each made only when the one before has gone. A
// long text among them is encoded part by part: its JSON text in one piece would be one more
// copy of it, large enough to live until the page's next full garbage collection.

/** The JSON text of `args` in parts of about `partChars` characters. */
export function* argsJsonParts(args: CommandArgs, partChars: number): Generator<string> {
  const longTexts = Object.entries(args).filter(
    (entry): entry is [string, string] =>
      typeof entry[1] === "string" && entry[1].length > partChars,
  );
  const rest = Object.fromEntries(
    Object.entries(args).filter(([key]) => !longTexts.some(([long]) => long === key)),
  );
  const restJson = JSON.stringify(rest);
  if (longTexts.length === 0) {
    for (let index = 0; index < textPartCount(restJson, partChars); index += 1) {
      yield textPart(restJson, index, partChars);
    }
    return;
  }
  yield restJson.slice(0, -1);
  for (const [position, [key, text]] of longTexts.entries()) {
    yield `${position > 0 || restJson !== "{}" ? "," : ""}${JSON.stringify(key)}:`;
    for (let index = 0; index < textPartCount(text, partChars); index += 1) {
      yield jsonTextPart(text, index, partChars);
    }
  }
  yield "}";
}
