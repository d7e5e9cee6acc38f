// What the right panel shows of the scene picture, read in the page: once the engine has decoded
// the picture, its bytes as a data URL, so a test compares them with the picture ComfyUI served
// and the chat stores. Null while no picture is shown.

export const SHOWN_SCENE_PICTURE = `(async () => {
  const image = document.querySelector(".scene-image");
  if (!image || !image.complete || image.naturalWidth === 0) return null;
  const shown = await (await fetch(image.src)).blob();
  const bytes = new Uint8Array(await shown.arrayBuffer());
  let binary = "";
  for (let at = 0; at < bytes.length; at += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return "data:" + shown.type + ";base64," + btoa(binary);
})()`;
