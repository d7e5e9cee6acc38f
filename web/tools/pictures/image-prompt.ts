// Picture prompts as ComfyUI should get them: one line of English tags, without list marks,
// quality scores, "BREAK", repeats or the checkpoint's own name; Pony checkpoints get their
// quality prefixes added at the last moment.

export const PONY_POSITIVE_PREFIX = "score_9, score_8_up, score_7_up, BREAK";
export const PONY_NEGATIVE_PREFIX = "score_6, score_5, score_4";

const QUALITY_TAG = /^(?:break|score_[4-9](?:_up)?)$/i;

function isQualityTag(tag: string): boolean {
  return QUALITY_TAG.test(tag);
}

export function isPonyCheckpoint(model: string): boolean {
  return model.trim().toLowerCase().includes("pony");
}

export function stripQualityTags(prompt: string): string {
  return prompt
    .split(",")
    .map((item) => item.trim())
    .filter((item) => !isQualityTag(item))
    .join(", ")
    .trim();
}

export function addQualityPrefix(prompt: string, prefix: string): string {
  const stripped = stripQualityTags(prompt);
  return stripped === "" ? prefix : `${prefix}, ${stripped}`;
}

/** Letters and digits of a checkpoint name, without file extension and filler words. */
export function normalizedModelName(text: string): string {
  return text
    .trim()
    .toLowerCase()
    .replace(/\.(?:safetensors|ckpt|pt|pth|bin)$/, "")
    .replace(/\b(?:checkpoint|model|version)\b/g, "")
    .replace(/[^a-z0-9]/g, "");
}

/** The tag names the checkpoint `model`, the default model family or the tools themselves. */
export function isModelNameTag(tag: string, model: string): boolean {
  const name = normalizedModelName(tag);
  if (name === "") return false;
  const checkpoint = normalizedModelName(model);
  if (
    checkpoint !== "" &&
    (name === checkpoint || name.endsWith(checkpoint) || name.startsWith(checkpoint))
  ) {
    return true;
  }
  return /^ponyrealism(?:v\d+)?$/.test(name) || name === "stablediffusion" || name === "comfyui";
}

const LEADING_FENCE = /^```(?:text|plaintext|english|prompt)?\s*/i;
const TRAILING_FENCE = /\s*```$/;
const LEADING_LABEL =
  /^\s*(?:positive\s+prompt|english\s+image\s+prompt|english\s+prompt|english\s+translation|translation|prompt)\s*:\s*/i;
const QUOTES_AT_START = /^["“”']+/;
const QUOTES_AT_END = /["“”']+$/;
const LIST_MARK = /^(?:[-–—*•]|\d+[.)])\s*/;

function withoutQuoteRuns(text: string): string {
  return text.replace(QUOTES_AT_START, "").replace(QUOTES_AT_END, "");
}

/** A model's proposal, or a typed prompt, as one line of distinct tags. */
export function cleanImagePrompt(text: string, model: string): string {
  const line = withoutQuoteRuns(
    text.trim().replace(LEADING_FENCE, "").replace(TRAILING_FENCE, "").replace(LEADING_LABEL, ""),
  )
    .replace(/[\r\n]+/g, ", ")
    .replace(/[;|]+/g, ", ")
    .trim();
  const seen = new Set<string>();
  const tags: string[] = [];
  for (const item of line.split(",")) {
    const tag = withoutQuoteRuns(item.trim().replace(LIST_MARK, "")).trim();
    const key = tag.toLowerCase();
    if (tag === "" || isQualityTag(tag) || isModelNameTag(tag, model) || seen.has(key)) continue;
    seen.add(key);
    tags.push(tag);
  }
  return tags.join(", ");
}

/** The system message of the automatic prompt and of the translation. */
export function buildImagePromptSystem(languageName: string, model: string): string {
  const lines = [
    "You convert natural-language image descriptions into production-ready prompts for Stable Diffusion and ComfyUI.",
    `Read the source text as ${languageName} and write the result in English.`,
    "Return exactly one line containing concise, comma-separated English tags.",
    "Do not return sentences, a heading, quotation marks, bullet points, Markdown, explanations or a negative prompt.",
    "Never include the checkpoint name, model family, model filename, file extension, version label, Stable Diffusion or ComfyUI as output tags. Those are implementation metadata, not visible image content.",
    "Preserve all explicitly stated people, names, ages, physical features, clothing, colors, poses, actions, relationships, objects, locations, weather, lighting, camera details, mood and visual style.",
    "Do not invent additional people, objects, actions or story events.",
    "Remove narrative filler and translate visible facts into short image tags.",
    "Order the tags as: subject and count, physical appearance, clothing, pose and expression, action and interaction, location and background, important objects, time and weather, lighting and colors, composition and camera, visual style and rendering quality.",
    "Avoid duplicated, contradictory or vague tags.",
  ];
  if (isPonyCheckpoint(model)) {
    lines.push(
      "Use concise Danbooru-style tags where suitable for the selected checkpoint.",
      'Prefer the tags "female" and "male" instead of "woman" and "man".',
      "Use prompt weights only when the source clearly emphasizes something, and never use a weight above 1.5.",
      "Do not include score tags, BREAK or an automatic quality prefix; the application adds those later.",
      "Unless the user explicitly requests a non-realistic style, finish with appropriate realism tags such as photorealistic, realistic skin, detailed face.",
    );
  }
  return lines.join("\n");
}
