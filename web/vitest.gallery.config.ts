import { defineConfig } from "vitest/config";
import appTests from "./vitest.app.config";

// The view gallery: every window of the real `zanto` at three sizes, both themes and the three
// densities, judged in the page and kept as screenshots and contact sheets (`make gallery`).
// Only the gallery: merging the application tests' settings would add their files to its own.
export default defineConfig({ test: { ...appTests.test, include: ["**/*.gallery.ts"] } });
