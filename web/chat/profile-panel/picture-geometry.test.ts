import { describe, expect, it } from "vitest";
import {
  avatarDrawing,
  pictureFileProblem,
  resolutionProblem,
  sceneDrawing,
} from "./picture-geometry";

describe("picture checks", () => {
  it.each([
    ["image/png", 31_457_280, null],
    ["image/jpeg", 1, null],
    ["image/webp", 1, null],
    ["image/png", 31_457_281, "tooLarge"],
    ["image/gif", 1, "wrongType"],
    ["", 1, "wrongType"],
    ["image/svg+xml", 1, "wrongType"],
  ])("a %s file of %i bytes: %s", (type, bytes, problem) => {
    expect(pictureFileProblem(type, bytes)).toBe(problem);
  });

  it.each([
    [8000, 5000, null],
    [5000, 10_000, "resolutionTooLarge"],
    [0, 800, "resolutionTooLarge"],
    [600, 0, "resolutionTooLarge"],
  ])("a %ix%i picture: %s", (width, height, problem) => {
    expect(resolutionProblem(width, height)).toBe(problem);
  });
});

describe("picture sizes", () => {
  it.each([
    ["square", 1000, 1000, { sourceX: 125, sourceY: 0, sourceWidth: 750, sourceHeight: 1000 }],
    ["tall", 600, 1200, { sourceX: 0, sourceY: 200, sourceWidth: 600, sourceHeight: 800 }],
    ["already 3:4", 300, 400, { sourceX: 0, sourceY: 0, sourceWidth: 300, sourceHeight: 400 }],
  ])("an avatar cuts the centred 3:4 region of a %s picture", (_shape, width, height, region) => {
    expect(avatarDrawing(width, height)).toEqual({ ...region, width: 600, height: 800 });
  });

  it.each([
    [1600, 900, 1200, 675],
    [900, 1600, 675, 1200],
    [800, 600, 800, 600],
    [1200, 1200, 1200, 1200],
    [1, 5000, 1, 1200],
  ])("a %ix%i scene picture is drawn at %ix%i", (width, height, drawnWidth, drawnHeight) => {
    expect(sceneDrawing(width, height)).toMatchObject({
      sourceWidth: width,
      sourceHeight: height,
      width: drawnWidth,
      height: drawnHeight,
    });
  });
});
