import { describe, expect, it } from "vitest";
import {
  addQualityPrefix,
  buildImagePromptSystem,
  cleanImagePrompt,
  isModelNameTag,
  isPonyCheckpoint,
  PONY_POSITIVE_PREFIX,
  stripQualityTags,
} from "./image-prompt";

const PONY = "PonyRealism_v2.2_VAE.safetensors";
const OTHER = "juggernautXL_v8Rundiffusion.safetensors";

describe("cleanImagePrompt", () => {
  it.each([
    ["1. score_9, masterpiece, BREAK, Masterpiece", "masterpiece"],
    ["```prompt\nPositive  Prompt: “red coat, rain”\n```", "red coat, rain"],
    ["English image prompt: - woman; * tavern | • night\n2) rain", "woman, tavern, night, rain"],
    ["\"1girl\", 'smile', , score_7_up", "1girl, smile"],
    ["ponyrealism v2.2 vae, Pony Realism V2, Stable Diffusion, comfyUI, cat", "cat"],
    ["Translation:\n\nforest\n\nforest", "forest"],
  ])("%s", (text, cleaned) => {
    expect(cleanImagePrompt(text, PONY)).toBe(cleaned);
  });

  it("removes the name of whatever checkpoint is selected", () => {
    expect(cleanImagePrompt("juggernaut XL v8 rundiffusion, dog", OTHER)).toBe("dog");
    expect(isModelNameTag("juggernautxlv8rundiffusion extra", OTHER)).toBe(true);
    expect(isModelNameTag("portrait", OTHER)).toBe(false);
    expect(isModelNameTag("ponyrealismv3", OTHER)).toBe(true);
  });
});

describe("quality prefixes", () => {
  it("applies to Pony checkpoints only", () => {
    expect(isPonyCheckpoint(PONY)).toBe(true);
    expect(isPonyCheckpoint(OTHER)).toBe(false);
  });

  it.each([
    ["score_9, BREAK, cat, , dog", "cat, , dog"],
    ["score_6_up,break", ""],
  ])("strips %s", (prompt, stripped) => {
    expect(stripQualityTags(prompt)).toBe(stripped);
  });

  it("puts the prefix before the stripped prompt, alone for an empty one", () => {
    expect(addQualityPrefix("score_8_up, cat", PONY_POSITIVE_PREFIX)).toBe(
      `${PONY_POSITIVE_PREFIX}, cat`,
    );
    expect(addQualityPrefix("BREAK", "p")).toBe("p");
  });
});

describe("buildImagePromptSystem", () => {
  it("names the language and adds the Pony lines only for Pony checkpoints", () => {
    const pony = buildImagePromptSystem("Deutsch", PONY).split("\n");
    const other = buildImagePromptSystem("Deutsch", OTHER).split("\n");
    expect(other).toHaveLength(10);
    expect(pony).toHaveLength(15);
    expect(other[1]).toBe("Read the source text as Deutsch and write the result in English.");
    expect(pony[11]).toBe('Prefer the tags "female" and "male" instead of "woman" and "man".');
  });
});
