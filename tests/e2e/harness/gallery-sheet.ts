import type { RunningApp } from "./zanto-app";

// Contact sheets, drawn by the window's own engine: each view's screenshot is shrunk to a tile
// in the page and kept there; a sheet lays the tiles of one window size out view by view, each
// view's appearances side by side, each tile labelled, and comes back as a PNG. (A second
// capture at tile size, clipped and scaled by the engine, drew some views laid out at another
// width than the window's.)

const TILE_WIDTH = 420;
const LABEL_HEIGHT = 22;

/** Keeps the screenshot `png` (base64) as the tile of one view in one look on the sheet `sheet`. */
export async function addTile(
  app: RunningApp,
  sheet: string,
  png: string,
  tile: {
    view: string;
    look: string;
    findings: number;
    width: number;
    height: number;
  },
): Promise<void> {
  const tileHeight = Math.round((tile.height * TILE_WIDTH) / tile.width);
  await app.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(png)}), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }), {
      resizeWidth: ${TILE_WIDTH},
      resizeHeight: ${tileHeight},
      resizeQuality: "high",
    });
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
    const views = [...new Set(tiles.map((t) => t.view))];
    // A view has a cell for every look, shown or not (a sampled look shows only some views).
    const cells = views.length * looks.length;
    const tileHeight = Math.max(...tiles.map((t) => t.bitmap.height));
    const header = 40;
    const cellWidth = ${TILE_WIDTH} + 8;
    const cellHeight = tileHeight + ${LABEL_HEIGHT} + 8;
    // A view's looks side by side, as many views to a row as make the sheet about 16:10.
    const viewsPerRow = Math.max(1, Math.round(Math.sqrt((cells * cellHeight * 1.6) / cellWidth) / looks.length));
    const columns = viewsPerRow * looks.length;
    const canvas = new OffscreenCanvas(columns * cellWidth + 8, header + Math.ceil(cells / columns) * cellHeight);
    const context = canvas.getContext("2d");
    context.fillStyle = "#1f2430";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "#ffffff";
    context.font = "bold 20px sans-serif";
    context.fillText(${JSON.stringify(title)}, 8, 28);
    context.font = "14px sans-serif";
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
