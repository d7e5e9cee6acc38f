import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";

// Application tests drive the real `zanto` executable (tests/e2e), one file at a time.
export default defineConfig({
  test: {
    dir: fileURLToPath(new URL("../tests/e2e", import.meta.url)),
    include: ["**/*.app.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
