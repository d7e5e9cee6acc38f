import { describe, expect, it } from "vitest";
import { DEFAULT_SD_SETTINGS } from "../services/service-settings";
import { pictureRequest, pictureSide, samplingSteps } from "./comfy-workflow";

describe("picture sizes and steps", () => {
  it.each([
    [1000, 1024],
    [300, 320],
    [100, 256],
    [5000, 2048],
    ["512", 512],
    ["wide", 1024],
  ])("side %s is sent as %s", (value, sent) => {
    expect(pictureSide(value)).toBe(sent);
  });

  it.each([
    [0, 1],
    [250, 100],
    [7.6, 8],
  ])("steps %s are sent as %s", (value, sent) => {
    expect(samplingSteps(value)).toBe(sent);
  });
});

describe("pictureRequest", () => {
  it("builds the seven-node workflow", () => {
    const request = pictureRequest(
      {
        ...DEFAULT_SD_SETTINGS,
        prompt: "1. score_9, masterpiece, BREAK, masterpiece",
        width: 1000,
      },
      () => 0.123456789,
    );
    expect(request.prompt).toBe("masterpiece");
    expect(request.workflow).toMatchInlineSnapshot(`
      {
        "3": {
          "class_type": "KSampler",
          "inputs": {
            "cfg": 8,
            "denoise": 1,
            "latent_image": [
              "5",
              0,
            ],
            "model": [
              "4",
              0,
            ],
            "negative": [
              "7",
              0,
            ],
            "positive": [
              "6",
              0,
            ],
            "sampler_name": "euler",
            "scheduler": "normal",
            "seed": 12345678900000,
            "steps": 20,
          },
        },
        "4": {
          "class_type": "CheckpointLoaderSimple",
          "inputs": {
            "ckpt_name": "PonyRealism_v2.2_VAE.safetensors",
          },
        },
        "5": {
          "class_type": "EmptyLatentImage",
          "inputs": {
            "batch_size": 1,
            "height": 1024,
            "width": 1024,
          },
        },
        "6": {
          "class_type": "CLIPTextEncode",
          "inputs": {
            "clip": [
              "4",
              1,
            ],
            "text": "score_9, score_8_up, score_7_up, BREAK, masterpiece",
          },
        },
        "7": {
          "class_type": "CLIPTextEncode",
          "inputs": {
            "clip": [
              "4",
              1,
            ],
            "text": "score_6, score_5, score_4, worst quality, low quality, bad anatomy, deformed, ugly, blurry",
          },
        },
        "8": {
          "class_type": "VAEDecode",
          "inputs": {
            "samples": [
              "3",
              0,
            ],
            "vae": [
              "4",
              2,
            ],
          },
        },
        "9": {
          "class_type": "SaveImage",
          "inputs": {
            "filename_prefix": "ZANTO",
            "images": [
              "8",
              0,
            ],
          },
        },
      }
    `);
    expect(Object.keys(request.workflow)).toEqual(["3", "4", "5", "6", "7", "8", "9"]);
  });

  it("sends a non-Pony prompt without prefixes", () => {
    const request = pictureRequest({
      ...DEFAULT_SD_SETTINGS,
      model: "sdxl.safetensors",
      prompt: "cat",
    });
    expect(request.workflow["6"]!.inputs.text).toBe("cat");
    expect(request.workflow["7"]!.inputs.text).toBe(DEFAULT_SD_SETTINGS.negative_prompt);
  });

  it.each([
    [{ prompt: "BREAK, score_9" }, "The image prompt is empty"],
    [{ model: "  " }, "The checkpoint name is empty"],
  ])("refuses %o", (change, message) => {
    expect(() => pictureRequest({ ...DEFAULT_SD_SETTINGS, ...change })).toThrow(message);
  });
});
