// Whether the right panel shows the scene picture `expected` (a data URL), read in the page:
// once the engine has decoded the panel's picture, its pixels are compared with those of
// `expected`. The page's policy lets no script read the panel's own source back, so the
// comparison is of what the user sees. Answers "shown", "other" or "none".

export const sceneShows = (expected: string) => `(async () => {
  const shown = document.querySelector(".scene-image");
  if (!shown || !shown.complete || shown.naturalWidth === 0) return "none";
  const wanted = new Image();
  wanted.src = ${JSON.stringify(expected)};
  await wanted.decode();
  const pixels = (picture) => {
    const canvas = document.createElement("canvas");
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    return context.getImageData(0, 0, canvas.width, canvas.height).data.join(",");
  };
  const same =
    shown.naturalWidth === wanted.naturalWidth &&
    shown.naturalHeight === wanted.naturalHeight &&
    pixels(shown) === pixels(wanted);
  return same ? "shown" : "other";
})()`;
