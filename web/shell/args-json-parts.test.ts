import { describe, expect, it } from "vitest";
import { argsJsonParts } from "./args-json-parts";

describe("a command's arguments as JSON text in parts", () => {
  it.each([
    ["no arguments", {}],
    ["short arguments only", { key: "a", value: 1, list: [1, "zwei"] }],
    ["a long text alone", { payload: "abcdefghij" }],
    ["a long text among others", { password: "Nebel", payload: 'a"b\\\nc😀d', n: 2 }],
    ["two long texts", { first: "0123456789", second: "Mühle am Fluss" }],
    ["short arguments longer than a part", { list: ["abc", "def", "ghi"] }],
  ])("reads back as the arguments: %s", (_name, args) => {
    const parts = [...argsJsonParts(args, 4)];
    expect(JSON.parse(parts.join(""))).toEqual(args);
    // A long text's parts carry at most a part's characters, escapes and quotes aside.
    for (const part of parts) expect(part.length).toBeLessThanOrEqual(4 * 6 + 2);
  });

  it("encodes a long text part by part, keeping every character whole", () => {
    const text = "ab😀cd😀😀e";
    const parts = [...argsJsonParts({ text }, 3)];
    expect(parts.slice(0, 2)).toEqual(["{", '"text":']);
    expect(parts.at(-1)).toBe("}");
    for (const part of parts) expect(/[\ud800-\udbff]$/.test(part)).toBe(false);
    expect(parts.slice(2, -1).join("")).toBe(JSON.stringify(text));
  });
});
