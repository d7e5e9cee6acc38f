// Whether the right panel shows the scene picture `expected` (a data URL), read in the page:
// once the engine has decoded the panel's picture, its pixels are compared with those of
// `expected` brought to the size the panel shows, scaled the way the panel scales its copy (a
// picture that fits is shown as it is). The page's policy lets no script read the panel's own
// source back, so the comparison is of what the user sees. Answers "shown", "other" or "none".

export const sceneShows = (expected: string) => `(async () => {
  const shown = document.querySelector(".scene-image");
  if (!shown || !shown.complete || shown.naturalWidth === 0) return "none";
  const image = new Image();
  image.src = ${JSON.stringify(expected)};
  await image.decode();
  const wanted = await createImageBitmap(image);
  const width = shown.naturalWidth;
  const height = shown.naturalHeight;
  const proportions = (width / height) / (wanted.width / wanted.height);
  if (width > wanted.width || height > wanted.height || Math.abs(proportions - 1) > 0.01) {
    return "other";
  }
  const atShownSize =
    width === wanted.width && height === wanted.height
      ? wanted
      : await createImageBitmap(wanted, {
          resizeWidth: width,
          resizeHeight: height,
          resizeQuality: "high",
        });
  const pixels = (picture) => {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    return context.getImageData(0, 0, width, height).data.join(",");
  };
  return pixels(shown) === pixels(atShownSize) ? "shown" : "other";
})()`;
