import { defineConfig, mergeConfig } from "vitest/config";
import appTests from "./vitest.app.config";

// The view gallery: every window of the real `zanto` at three sizes, both themes and the three
// densities, judged in the page and kept as screenshots and contact sheets (`make gallery`).
export default mergeConfig(appTests, defineConfig({ test: { include: ["**/*.gallery.ts"] } }));
