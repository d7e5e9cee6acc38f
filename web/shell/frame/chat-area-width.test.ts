import { expect, it } from "vitest";
import { chatAreaWidthClass } from "./chat-area-width";

it.each([
  [1200, ""],
  [761, ""],
  [760, "chat-area-narrow"],
  [431, "chat-area-narrow"],
  [430, "chat-area-narrow chat-area-tiny"],
  [0, "chat-area-narrow chat-area-tiny"],
])("a chat area %i px wide carries %j", (width, classes) => {
  expect(chatAreaWidthClass(width)).toBe(classes);
});
