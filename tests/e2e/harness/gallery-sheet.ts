import type { RunningApp } from "./zanto-app";

// Contact sheets, drawn by the window's own engine: each screenshot is handed to the page,
// shrunk there to a tile and kept; a sheet lays the tiles of one window size out with one row
// per view and one column per appearance, each tile labelled, and comes back as a PNG.

const TILE_WIDTH = 420;
const LABEL_HEIGHT = 22;

/** Keeps `png` (base64) as the tile of `row` and `column` of the sheet `sheet`. */
export async function addTile(
  app: RunningApp,
  sheet: string,
  tile: { row: string; column: string; png: string; findings: number },
): Promise<void> {
  await app.evaluate(`(async () => {
    const tile = ${JSON.stringify(tile)};
    const bytes = Uint8Array.from(atob(tile.png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const height = Math.round((${TILE_WIDTH} * bitmap.height) / bitmap.width);
    const small = await createImageBitmap(bitmap, { resizeWidth: ${TILE_WIDTH}, resizeHeight: height, resizeQuality: "high" });
    bitmap.close();
    const sheets = (window.__gallerySheets ??= {});
    (sheets[${JSON.stringify(sheet)}] ??= []).push({ row: tile.row, column: tile.column, findings: tile.findings, bitmap: small });
  })()`);
}

/** The sheet `sheet` as a PNG, its tiles then let go. */
export async function composeSheet(app: RunningApp, sheet: string, title: string): Promise<Buffer> {
  const png = await app.evaluate<string>(`(async () => {
    const tiles = window.__gallerySheets[${JSON.stringify(sheet)}];
    delete window.__gallerySheets[${JSON.stringify(sheet)}];
    const rows = [...new Set(tiles.map((t) => t.row))];
    const columns = [...new Set(tiles.map((t) => t.column))];
    const tileHeight = Math.max(...tiles.map((t) => t.bitmap.height));
    const header = 40;
    const cellWidth = ${TILE_WIDTH} + 8;
    const cellHeight = tileHeight + ${LABEL_HEIGHT} + 8;
    const canvas = new OffscreenCanvas(columns.length * cellWidth + 8, header + rows.length * cellHeight);
    const context = canvas.getContext("2d");
    context.fillStyle = "#1f2430";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "#ffffff";
    context.font = "bold 20px sans-serif";
    context.fillText(${JSON.stringify(title)}, 8, 28);
    context.font = "14px sans-serif";
    for (const tile of tiles) {
      const x = 8 + columns.indexOf(tile.column) * cellWidth;
      const y = header + rows.indexOf(tile.row) * cellHeight;
      context.drawImage(tile.bitmap, x, y);
      tile.bitmap.close();
      context.fillStyle = tile.findings > 0 ? "#fca5a5" : "#86efac";
      const mark = tile.findings > 0 ? "✗ " + tile.findings : "✓";
      context.fillText(tile.row + " · " + tile.column + "  " + mark, x, y + tileHeight + 16);
    }
    const blob = await canvas.convertToBlob({ type: "image/png" });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  })()`);
  return Buffer.from(png, "base64");
}
