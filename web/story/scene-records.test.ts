import { describe, expect, it } from "vitest";
import { normalizeScene } from "./scene-records";

describe("normalizeScene", () => {
  it.each([null, "x", { title: "t" }, { id: "  " }, { id: 3 }])("drops %j", (value) => {
    expect(normalizeScene(value)).toBeNull();
  });

  it.each([
    [
      { id: " s ", title: " Am Hafen ", content: "Nebel" },
      { id: "s", title: " Am Hafen ", content: "Nebel" },
    ],
    [
      { id: "s", title: "  ", content: 5 },
      { id: "s", title: "Erstelle eine neue Szene.", content: "" },
    ],
  ])("reads %j as %j", (value, expected) => {
    expect(normalizeScene(value)).toEqual(expected);
  });
});
