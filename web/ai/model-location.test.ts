import { describe, expect, it } from "vitest";
import { folderOf, isGgufPath } from "./model-location";

describe("the folder of a chosen model", () => {
  it.each([
    ["/models/mira.gguf", "/models"],
    ["/mira.gguf", "/"],
    ["C:\\Models\\Mira.gguf", "C:\\Models"],
    ["C:\\Mira.gguf", "C:\\"],
    ["D:/llm/qwen.gguf", "D:/llm"],
    ["\\\\server\\share\\m.gguf", "\\\\server\\share"],
    ["  /models/sub/ ", "/models"],
    ["mira.gguf", null],
  ])("%s lies in %s", (path, folder) => {
    expect(folderOf(path)).toBe(folder);
  });

  it.each([
    ["/m/Mira.GGUF", true],
    [" /m/mira.gguf  ", true],
    ["/m/mira.bin", false],
    ["/m/gguf", false],
  ])("%s names a GGUF file: %s", (path, gguf) => {
    expect(isGgufPath(path)).toBe(gguf);
  });
});
