import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { auditExpression } from "./harness/gallery-audit";
import { galleryState } from "./harness/gallery-seed";
import { addTile, composeSheet } from "./harness/gallery-sheet";
import { GalleryUi, type Density, type Theme } from "./harness/gallery-ui";
import { GALLERY_VIEWS } from "./harness/gallery-views";
import { storeValues } from "./harness/stored-state";
import { launch, makeHome, type AppHome, type RunningApp } from "./harness/zanto-app";

// The view gallery: one window, seeded with a long chat, lore, scenes, a played theater
// performance and a scene picture, opens every view through the button a user clicks, at three
// window sizes in both themes and the three interface sizes, photographs it and judges its look
// in the page. Every finding of the run is collected and the run fails once, listing them all;
// the screenshots, one contact sheet per size and the findings stay in the run's folder.

interface Size {
  readonly width: number;
  readonly height: number;
  /** The appearances shown at this size: both themes everywhere, the densities where they bite. */
  readonly looks: readonly (readonly [Theme, Density])[];
}

// The two smaller sizes in both themes, the largest in one; each density at two sizes, the
// large one where a large interface size is at home.
const SIZES: readonly Size[] = [
  {
    width: 900,
    height: 600,
    looks: [
      ["dark", "standard"],
      ["light", "compact"],
    ],
  },
  {
    width: 1280,
    height: 800,
    looks: [
      ["dark", "standard"],
      ["light", "compact"],
      ["dark", "large"],
    ],
  },
  { width: 1920, height: 1080, looks: [["light", "large"]] },
];

const folder =
  process.env.ZANTO_GALLERY_DIR ??
  fileURLToPath(
    new URL(
      `../../build/view-gallery/${new Date().toISOString().replace(/[:.]/g, "-")}`,
      import.meta.url,
    ),
  );

// A look developer may narrow a run to the views whose names contain one of these words.
const only = (process.env.ZANTO_GALLERY_ONLY ?? "").split(",").filter((word) => word !== "");
const views = GALLERY_VIEWS.filter(
  (view) => only.length === 0 || only.some((word) => view.name.includes(word)),
);

const slug = (name: string) =>
  name
    .replace(/[^a-z0-9]+/gi, "-")
    .replace(/^-|-$/g, "")
    .toLowerCase();

let home: AppHome;
let app: RunningApp;
let ui: GalleryUi;

beforeAll(async () => {
  home = makeHome();
  storeValues(home, galleryState());
  app = await launch(home);
  ui = new GalleryUi(app, home);
  await ui.waitShown(".chat-input");
  mkdirSync(folder, { recursive: true });
  console.log(`view gallery: ${folder}`);
}, 60_000);

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("the view gallery", () => {
  it("draws every view finished at every size, in both themes and the interface sizes", async () => {
    const findings: string[] = [];
    for (const size of SIZES) {
      const sizeName = `${size.width}x${size.height}`;
      mkdirSync(join(folder, sizeName), { recursive: true });
      await ui.resize(size.width, size.height);
      for (const [theme, density] of size.looks) {
        const look = `${theme}-${density}`;
        await ui.setAppearance(theme, density);
        for (const view of views) {
          const where = `${view.name} | ${sizeName} | ${theme} | ${density}`;
          let seen: string[];
          try {
            await view.open(ui);
            seen = await app.evaluate<string[]>(
              auditExpression({
                root: view.root,
                primary: view.primary,
                chat: view.chat ?? false,
                theme,
              }),
            );
          } catch (error) {
            seen = [`could not be opened through its entry: ${String(error)}`];
          }
          const png = await ui.screenshot();
          writeFileSync(join(folder, sizeName, `${look}--${slug(view.name)}.png`), png, "base64");
          await addTile(app, sizeName, { view: view.name, look, findings: seen.length, ...size });
          findings.push(...seen.map((finding) => `${where} | ${finding}`));
          try {
            await view.close(ui);
          } catch (error) {
            findings.push(`${where} | did not close: ${String(error)}`);
            await ui.escape();
          }
        }
      }
      const sheet = await composeSheet(
        app,
        sizeName,
        `ZANTO views at ${size.width} × ${size.height}`,
      );
      writeFileSync(join(folder, `contact-sheet-${sizeName}.png`), sheet);
    }
    writeFileSync(join(folder, "findings.txt"), findings.join("\n") + "\n");
    expect(findings, `look problems, also in ${join(folder, "findings.txt")}`).toEqual([]);
  }, 1_800_000);
});
