import { readdirSync, readFileSync } from "node:fs";
import { defineConfig, type Plugin } from "vite";

/**
 * The Stix level pictures live beside their game, and the page asks for them as
 * "/stix/level-01.webp" … : they go into the build under that folder as they are, with their
 * source list and the circuit drawing.
 */
function stixPictures(): Plugin {
  const folder = new URL("./games/stix/", import.meta.url);
  const served = /^(level-\d\d\.webp|BILDQUELLEN\.txt|circuit\.svg)$/;
  return {
    name: "zanto-stix-pictures",
    apply: "build",
    generateBundle() {
      for (const name of readdirSync(folder).filter((file) => served.test(file))) {
        this.emitFile({
          type: "asset",
          fileName: `stix/${name}`,
          source: readFileSync(new URL(name, folder)),
        });
      }
    },
  };
}

// The window's web view is a Chromium 102 engine; everything is lowered to what it runs.
export default defineConfig({
  root: ".",
  base: "./",
  plugins: [stixPictures()],
  build: {
    target: "chrome102",
    cssTarget: "chrome102",
    outDir: "../build/web",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    // The workspaces load on first use (app/page/workspace-views-part.ts), but their styles stay in
    // the one page style sheet: the cascade keeps the order of the imports. Only the style sheets
    // and the page style sheet's index have effects of their own (`sideEffects` in package.json),
    // so a feature's index brings into a chunk only what that chunk uses of it.
    cssCodeSplit: false,
    rolldownOptions: { output: { charset: "ascii" } },
  },
  oxc: {
    jsx: { runtime: "automatic", importSource: "preact" },
  },
  test: {
    environment: "happy-dom",
    include: ["**/*.test.{ts,tsx}"],
    // Integration tests need the built executables: `npm run integration`.
    exclude: [
      "node_modules/**",
      "e2e/**",
      "**/*.integration.test.ts",
      "**/*.node-integration.test.ts",
    ],
    // Only a guard against a hung test: the longest tables run many seconds on a busy machine.
    testTimeout: 60_000,
  },
});
