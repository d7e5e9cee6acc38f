import { describe, expect, it } from "vitest";
import { normalizeLoreEntry } from "../../story";
import type { EffectiveLoreEntry } from "../../records";
import { entriesForHints, messageLoreHints } from "./lore-hints";

// The entries a chat's messages are matched against, kept while an edit cannot change a hint.

const entry = (id: string, fields: Record<string, unknown> = {}): EffectiveLoreEntry =>
  normalizeLoreEntry({
    id,
    name: `Name ${id}`,
    keywords: `wort${id}`,
    content: "Text.",
    ...fields,
  })!;
const book = [entry("1"), entry("2"), entry("3")];
const withSecond = (fields: Record<string, unknown>) => [book[0]!, entry("2", fields), book[2]!];

describe("the entries the lore hints are matched against", () => {
  it.each([
    ["the same list", book],
    ["a copy of every entry", book.map((current) => ({ ...current }))],
    ["another text", withSecond({ content: "Ganz anderer Text." })],
  ])("stay the earlier list after %s", (_case, next) => {
    expect(entriesForHints(book, next)).toBe(book);
  });

  it.each([
    ["a new name", withSecond({ name: "Anders" })],
    ["new keywords", withSecond({ keywords: "neu" })],
    ["another kind", withSecond({ category: "location" })],
    ["its switch off", withSecond({ enabled: false })],
    ["its text emptied", withSecond({ content: "  " })],
    ["an entry added", [...book, entry("4")]],
    ["two entries swapped", [book[1]!, book[0]!, book[2]!]],
  ])("take the new list after %s", (_case, next) => {
    expect(entriesForHints(book, next)).toBe(next);
  });

  it("show a message its hints without the entries' texts", () => {
    const hints = messageLoreHints(
      { mode: "free", freeChatSettings: { useLorebook: true } as never },
      { role: "user", content: "Ich denke an wort2." } as never,
      book,
      "strict",
      "de",
    );
    expect(hints).toEqual([
      { entryId: "2", entryName: "Name 2", keyword: "wort2", category: "general" },
    ]);
  });
});
