import { defineConfig } from "vite";

// The window's web view is a Chromium 102 engine; everything is lowered to what it runs.
export default defineConfig({
  root: ".",
  base: "./",
  build: {
    target: "chrome102",
    cssTarget: "chrome102",
    outDir: "../build/web",
    emptyOutDir: true,
    assetsInlineLimit: 0,
  },
  oxc: {
    jsx: { runtime: "automatic", importSource: "preact" },
  },
  test: {
    environment: "happy-dom",
    include: ["**/*.test.{ts,tsx}"],
    // Integration tests need the built executables: `npm run integration`.
    exclude: ["node_modules/**", "e2e/**", "**/*.integration.test.ts"],
    // Only a guard against a hung test: the longest tables run many seconds on a busy machine.
    testTimeout: 60_000,
  },
});
