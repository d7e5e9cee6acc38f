import { appendFileSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { auditExpression } from "./gallery-audit";
import { galleryState } from "./gallery-seed";
import { addTile, composeSheet } from "./gallery-sheet";
import { GalleryUi, type Density, type Theme } from "./gallery-ui";
import { GALLERY_VIEWS, type GalleryView } from "./gallery-views";
import { startFakeKoboldServer, type FakeKoboldServer } from "./fake-kobold";
import { storeValues } from "./stored-state";
import { launch, makeHome, type AppHome, type RunningApp } from "./zanto-app";

// One run of the view gallery: one window, seeded with a long chat, lore, scenes, a played
// theater performance and a scene picture, opens every view through the button a user clicks,
// at the given window sizes and appearances, photographs it and judges its look in the page.
// Every finding is collected and the run fails once, listing them all; the screenshots, one
// contact sheet per size and the findings stay in the run's folder.

export interface GalleryLook {
  readonly theme: Theme;
  readonly density: Density;
  /** Shown with a sample of the views in the application tests, with all in the full run. */
  readonly sampled?: boolean;
}

export interface GallerySize {
  readonly width: number;
  readonly height: number;
  readonly looks: readonly GalleryLook[];
}

/**
 * The run's folder: the one the caller names (a test run shares one among its gallery files),
 * else one named by the time.
 */
const folder =
  process.env.ZANTO_GALLERY_DIR ??
  fileURLToPath(
    new URL(
      `../../../build/view-gallery/${new Date().toISOString().replace(/[:.]/g, "-")}`,
      import.meta.url,
    ),
  );

// A look developer may narrow a run to the views whose names contain one of these words.
const only = (process.env.ZANTO_GALLERY_ONLY ?? "").split(",").filter((word) => word !== "");

const slug = (name: string) =>
  name
    .replace(/[^a-z0-9]+/gi, "-")
    .replace(/^-|-$/g, "")
    .toLowerCase();

// The sample: the chat, and the windows with the most controls, rows and columns to lay out.
const SAMPLE = [
  "chat (classic)",
  "help",
  "settings: appearance",
  "lorebook",
  "theater stage",
  "picture dialog",
  "live reply",
];

/** The views of one look, each narrowed by ZANTO_GALLERY_ONLY. */
function viewsOf(look: GalleryLook, sampling: boolean): GalleryView[] {
  return GALLERY_VIEWS.filter(
    (view) =>
      (!sampling || !look.sampled || SAMPLE.includes(view.name)) &&
      (only.length === 0 || only.some((word) => view.name.includes(word))),
  );
}

/**
 * Defines the gallery's test over `sizes`; `name` tells its findings file from the others;
 * `sampling` shows the sampled looks with the sample of views only.
 */
export function galleryTest(name: string, sizes: readonly GallerySize[], sampling: boolean): void {
  let home: AppHome;
  let app: RunningApp | undefined;
  let kobold: FakeKoboldServer | undefined;
  let ui: GalleryUi;
  const findingsFile = join(folder, `findings-${name}.txt`);

  beforeAll(async () => {
    home = makeHome();
    storeValues(home, galleryState());
    // A text AI already running when the window starts, which it finds and uses: the live reply.
    kobold = await startFakeKoboldServer(join(home.root, "KoboldCpp"));
    app = await launch(home);
    ui = new GalleryUi(app, home);
    await ui.waitShown(".chat-input");
    await ui.until(
      `document.querySelector(".status-bar .status-line")?.textContent.startsWith("🟢")`,
    );
    mkdirSync(folder, { recursive: true });
    writeFileSync(findingsFile, "");
    console.log(`view gallery: ${folder}`);
  });

  afterAll(async () => {
    await app?.kill();
    await kobold?.stop();
    home.remove();
  });

  describe(`the view gallery (${name})`, () => {
    it("draws every view finished at its sizes, in its themes and interface sizes", async () => {
      const running = app as RunningApp;
      const findings: string[] = [];
      // Written as they come, so that a long run shows its findings before it ends.
      const note = (lines: readonly string[]) => {
        findings.push(...lines);
        if (lines.length > 0) appendFileSync(findingsFile, lines.join("\n") + "\n");
      };
      for (const size of sizes) {
        const sizeName = `${size.width}x${size.height}`;
        mkdirSync(join(folder, sizeName), { recursive: true });
        await ui.resize(size.width, size.height);
        for (const look of size.looks) {
          const { theme, density } = look;
          const lookName = `${theme}-${density}`;
          await ui.setAppearance(theme, density);
          for (const view of viewsOf(look, sampling)) {
            const where = `${view.name} | ${sizeName} | ${theme} | ${density}`;
            let seen: string[];
            try {
              await view.open(ui);
              seen = await running.evaluate<string[]>(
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
            writeFileSync(
              join(folder, sizeName, `${lookName}--${slug(view.name)}.png`),
              png,
              "base64",
            );
            await addTile(running, sizeName, png, {
              view: view.name,
              look: lookName,
              findings: seen.length,
              ...size,
            });
            note(seen.map((finding) => `${where} | ${finding}`));
            try {
              await view.close(ui);
            } catch (error) {
              note([`${where} | did not close: ${String(error)}`]);
              await ui.escape();
            }
          }
        }
        const sheet = await composeSheet(
          running,
          sizeName,
          `ZANTO views at ${size.width} × ${size.height}`,
        );
        writeFileSync(join(folder, `contact-sheet-${sizeName}.png`), sheet);
      }
      expect(findings, `look problems, also in ${findingsFile}`).toEqual([]);
    }, 3_600_000);
  });
}
