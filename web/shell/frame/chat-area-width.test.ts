import { expect, it } from "vitest";
import { chatAreaWidthClass } from "./chat-area-width";

it.each([
  [1200, ""],
  [841, ""],
  [840, "chat-area-snug"],
  [761, "chat-area-snug"],
  [760, "chat-area-snug chat-area-narrow"],
  [431, "chat-area-snug chat-area-narrow"],
  [430, "chat-area-snug chat-area-narrow chat-area-tiny"],
  [0, "chat-area-snug chat-area-narrow chat-area-tiny"],
])("a chat area %i px wide carries %j", (width, classes) => {
  expect(chatAreaWidthClass(width)).toBe(classes);
});
