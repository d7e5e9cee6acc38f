import { afterEach, describe, expect, it, vi } from "vitest";
import { sleep } from "./clock";
import { makeId } from "./ids";
import { pick, pickEnglish } from "./languages";

describe("makeId", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it("joins the prefix to a UUID", () => {
    expect(makeId("chat")).toMatch(
      /^chat_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/,
    );
  });

  it("falls back to time and base-36 letters without a UUID source", () => {
    vi.stubGlobal("crypto", {});
    expect(makeId("lore")).toMatch(/^lore_\d+_[0-9a-z]+$/);
  });
});

describe("pick", () => {
  const table = { de: "Hallo", en: "Hello" };
  it.each([
    ["de", "Hallo"],
    ["en", "Hello"],
    ["fr", "Hallo"],
    ["__proto__", "Hallo"],
    ["xx", "Hallo"],
  ])("%s gives %s", (language, text) => {
    expect(pick(table, language)).toBe(text);
  });
});

describe("pickEnglish", () => {
  const table = { de: "Abbrechen", en: "Cancel", fr: "Annuler" };
  it.each([
    ["de", "Abbrechen"],
    ["fr", "Annuler"],
    ["nl", "Cancel"],
    ["xx", "Cancel"],
    ["constructor", "Cancel"],
  ])("%s gives %s", (language, text) => {
    expect(pickEnglish(table, language)).toBe(text);
  });
});

describe("sleep", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it("resolves after its time and rejects at once when aborted", async () => {
    vi.useFakeTimers();
    const done = vi.fn();
    void sleep(1000).then(done);
    await vi.advanceTimersByTimeAsync(999);
    expect(done).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toHaveBeenCalled();

    const controller = new AbortController();
    const pending = sleep(60_000, controller.signal);
    controller.abort(new Error("stop"));
    await expect(pending).rejects.toThrow("stop");
  });
});
