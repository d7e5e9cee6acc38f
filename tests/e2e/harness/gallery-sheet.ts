import type { RunningApp } from "./zanto-app";

// Contact sheets, drawn by the window's own engine: each view is photographed a second time at
// tile size (cheaper than shrinking the full screenshot), the tile kept in the page; a sheet lays
// the tiles of one window size out view by view, each view's appearances side by side, each tile
// labelled, and comes back as a PNG.

const TILE_WIDTH = 420;
const LABEL_HEIGHT = 22;

/** Keeps what the window shows now as the tile of one view in one look on the sheet `sheet`. */
export async function addTile(
  app: RunningApp,
  sheet: string,
  tile: { view: string; look: string; findings: number; width: number; height: number },
): Promise<void> {
  const { data } = await app.page.Page.captureScreenshot({
    format: "png",
    clip: { x: 0, y: 0, width: tile.width, height: tile.height, scale: TILE_WIDTH / tile.width },
  });
  await app.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(data)}), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const sheets = (window.__gallerySheets ??= {});
    (sheets[${JSON.stringify(sheet)}] ??= []).push({ view: ${JSON.stringify(tile.view)}, look: ${JSON.stringify(tile.look)}, findings: ${tile.findings}, bitmap });
  })()`);
}

/** The sheet `sheet` as a PNG, its tiles then let go. */
export async function composeSheet(app: RunningApp, sheet: string, title: string): Promise<Buffer> {
  const png = await app.evaluate<string>(`(async () => {
    const tiles = window.__gallerySheets[${JSON.stringify(sheet)}];
    delete window.__gallerySheets[${JSON.stringify(sheet)}];
    const looks = [...new Set(tiles.map((t) => t.look))];
    const tileHeight = Math.max(...tiles.map((t) => t.bitmap.height));
    const header = 40;
    const cellWidth = ${TILE_WIDTH} + 8;
    const cellHeight = tileHeight + ${LABEL_HEIGHT} + 8;
    // A view's looks side by side, as many views to a row as make the sheet about 16:10.
    const viewsPerRow = Math.max(1, Math.round(Math.sqrt((tiles.length * cellHeight * 1.6) / cellWidth) / looks.length));
    const columns = viewsPerRow * looks.length;
    const canvas = new OffscreenCanvas(columns * cellWidth + 8, header + Math.ceil(tiles.length / columns) * cellHeight);
    const context = canvas.getContext("2d");
    context.fillStyle = "#1f2430";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "#ffffff";
    context.font = "bold 20px sans-serif";
    context.fillText(${JSON.stringify(title)}, 8, 28);
    context.font = "14px sans-serif";
    const views = [...new Set(tiles.map((t) => t.view))];
    tiles.forEach((tile) => {
      const index = views.indexOf(tile.view) * looks.length + looks.indexOf(tile.look);
      const x = 8 + (index % columns) * cellWidth;
      const y = header + Math.floor(index / columns) * cellHeight;
      context.drawImage(tile.bitmap, x, y);
      tile.bitmap.close();
      context.fillStyle = tile.findings > 0 ? "#fca5a5" : "#86efac";
      const mark = tile.findings > 0 ? "✗ " + tile.findings : "✓";
      context.fillText(tile.view + " · " + tile.look + "  " + mark, x, y + tileHeight + 16);
    });
    const blob = await canvas.convertToBlob({ type: "image/png" });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  })()`);
  return Buffer.from(png, "base64");
}
