import { describe, expect, it, vi } from "vitest";
import { pick } from "../languages";
import { textsOnFirstUse, type LaterLanguage } from "./texts-on-first-use";

function setUp(failing: readonly LaterLanguage[] = []) {
  const failures = new Set(failing);
  const load = vi.fn((code: LaterLanguage) =>
    failures.delete(code) ? Promise.reject(new Error(`${code} missing`)) : Promise.resolve(code),
  );
  const texts = textsOnFirstUse(
    { de: "de", en: "en" },
    {
      fr: () => load("fr"),
      es: () => load("es"),
      it: () => load("it"),
      pl: () => load("pl"),
      nl: () => load("nl"),
    },
  );
  return { texts, load };
}

describe("a language table whose later languages load on first use", () => {
  it("has German and English from the start and loads nothing for them", async () => {
    const { texts, load } = setUp();
    expect(Object.keys(texts.table)).toEqual(["de", "en"]);
    expect(await texts.load("de")).toBe(true);
    expect(await texts.load("en")).toBe(true);
    expect(load).not.toHaveBeenCalled();
  });

  it("holds a later language once it has loaded, and loads it only once", async () => {
    const { texts, load } = setUp();
    expect(texts.table.pl).toBeUndefined();
    const [first, second] = await Promise.all([texts.load("pl"), texts.load("pl")]);
    expect([first, second, await texts.load("pl")]).toEqual([true, true, true]);
    expect(pick(texts.table, "pl")).toBe("pl");
    expect(texts.table.fr).toBeUndefined();
    expect(load.mock.calls).toEqual([["pl"]]);
  });

  it("reports a failed load, holds nothing for it and tries again on the next call", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { texts, load } = setUp(["fr"]);
    expect(await texts.load("fr")).toBe(false);
    expect(texts.table.fr).toBeUndefined();
    expect(errors).toHaveBeenCalledWith(
      "Could not load a part of the page:",
      new Error("fr missing"),
    );
    expect(await texts.load("fr")).toBe(true);
    expect(texts.table.fr).toBe("fr");
    expect(load).toHaveBeenCalledTimes(2);
    errors.mockRestore();
  });
});
