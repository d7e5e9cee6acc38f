import { fileURLToPath } from "node:url";
import { build } from "vite";
import { BUILT_HARNESS } from "./page-server";

// The frame harness is built with the page's own build settings (Chromium 102 target), into a
// folder of its own so that it never ships with the page.
export default async function buildHarness(): Promise<void> {
  await build({
    configFile: fileURLToPath(new URL("../vite.config.ts", import.meta.url)),
    root: fileURLToPath(new URL("./harness", import.meta.url)),
    logLevel: "warn",
    build: { outDir: BUILT_HARNESS, emptyOutDir: true },
  });
}
