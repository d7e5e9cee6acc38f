import { describe, expect, it } from "vitest";
import { fillPlaceholders } from "./placeholders";

describe("fillPlaceholders", () => {
  it.each([
    ["🪄 Let {name} reply", { name: "Mira" }, "🪄 Let Mira reply"],
    ["Continuation · {count} parts", { count: 3 }, "Continuation · 3 parts"],
    ["no marker here", { name: "Mira" }, "no marker here"],
    ["🪄 Insertar 1er mensaje", { name: "Mira" }, "🪄 Insertar 1er mensaje"],
    ["{name} and {missing}", { name: "Mira" }, "Mira and {missing}"],
    ["{type}: {name}", { type: "Character", name: "Mira" }, "Character: Mira"],
  ])("%s", (text, values, expected) => {
    expect(fillPlaceholders(text, values)).toBe(expected);
  });

  it.each([["$&"], ["$1"], ["$$"], ["$`"], ["$'"], ["{count}"]])(
    "inserts %s literally and does not fill markers inside a value",
    (value) => {
      expect(fillPlaceholders("[{name}] of {count}", { name: value, count: 2 })).toBe(
        `[${value}] of 2`,
      );
    },
  );

  it("does not take inherited names for values", () => {
    expect(fillPlaceholders("{constructor}", {})).toBe("{constructor}");
  });
});
