import { describe, expect, it } from "vitest";
import { normalizeServiceUrl } from "./service-url";

describe("normalizeServiceUrl", () => {
  const fallback = "http://127.0.0.1:7851";
  it.each([
    ["  http://127.0.0.1:8188/  ", "http://127.0.0.1:8188"],
    ["HTTPS://Example.org/api//", "https://example.org/api/"],
    ["http://localhost:7851/path?q=1", "http://localhost:7851/path?q=1"],
    ["ftp://127.0.0.1:7851", fallback],
    ["javascript:alert(1)", fallback],
    ["127.0.0.1:7851", fallback],
    ["", fallback],
    [null, fallback],
  ])("reads %j as %j", (text, expected) => {
    expect(normalizeServiceUrl(text, fallback)).toBe(expected);
  });
});
