// The seven-node ComfyUI workflow of one picture job, built from the picture settings.
import { clampNumber } from "../../shell/record-helpers";
import type { SdSettings } from "../services/service-settings";
import {
  addQualityPrefix,
  cleanImagePrompt,
  isPonyCheckpoint,
  PONY_NEGATIVE_PREFIX,
  PONY_POSITIVE_PREFIX,
} from "./image-prompt";

type Link = [string, number];

export interface ComfyNode {
  class_type: string;
  inputs: Record<string, string | number | Link>;
}

export type ComfyWorkflow = Record<string, ComfyNode>;

const SEED_LIMIT = 1e14;

/** A picture side as sent: clamped to 256…2048 (1024 for no number), on the 64 grid. */
export function pictureSide(value: unknown): number {
  return Math.round(clampNumber(value, 256, 2048, 1024) / 64) * 64;
}

export function samplingSteps(value: unknown): number {
  return Math.round(clampNumber(value, 1, 100, 20));
}

export interface PictureRequest {
  /** The cleaned prompt, stored back into the settings when it differs. */
  prompt: string;
  workflow: ComfyWorkflow;
}

/** Fails with the job's own text for an empty prompt or checkpoint. */
export function pictureRequest(
  settings: Readonly<SdSettings>,
  random: () => number = Math.random,
): PictureRequest {
  const prompt = cleanImagePrompt(settings.prompt, settings.model);
  if (prompt === "") throw new Error("The image prompt is empty");
  if (settings.model.trim() === "") throw new Error("The checkpoint name is empty");
  const pony = isPonyCheckpoint(settings.model);
  const positive = pony ? addQualityPrefix(prompt, PONY_POSITIVE_PREFIX) : prompt;
  const negative = pony
    ? addQualityPrefix(settings.negative_prompt, PONY_NEGATIVE_PREFIX)
    : settings.negative_prompt;
  return {
    prompt,
    workflow: {
      "3": {
        class_type: "KSampler",
        inputs: {
          seed: Math.floor(random() * SEED_LIMIT),
          steps: samplingSteps(settings.steps),
          cfg: 8,
          sampler_name: "euler",
          scheduler: "normal",
          denoise: 1,
          model: ["4", 0],
          positive: ["6", 0],
          negative: ["7", 0],
          latent_image: ["5", 0],
        },
      },
      "4": { class_type: "CheckpointLoaderSimple", inputs: { ckpt_name: settings.model } },
      "5": {
        class_type: "EmptyLatentImage",
        inputs: {
          batch_size: 1,
          width: pictureSide(settings.width),
          height: pictureSide(settings.height),
        },
      },
      "6": { class_type: "CLIPTextEncode", inputs: { text: positive, clip: ["4", 1] } },
      "7": { class_type: "CLIPTextEncode", inputs: { text: negative, clip: ["4", 1] } },
      "8": { class_type: "VAEDecode", inputs: { samples: ["3", 0], vae: ["4", 2] } },
      "9": { class_type: "SaveImage", inputs: { filename_prefix: "ZANTO", images: ["8", 0] } },
    },
  };
}
