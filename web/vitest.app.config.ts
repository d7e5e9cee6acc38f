import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";

// Application tests drive the real `zanto` executable (tests/e2e), one file at a time. A
// condition (`expect.poll`) is awaited as long as the test may run (see vitest.e2e.config.ts).
export default defineConfig({
  test: {
    expect: { poll: { timeout: 280_000 } },
    dir: fileURLToPath(new URL("../tests/e2e", import.meta.url)),
    include: ["**/*.app.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 300_000,
    hookTimeout: 300_000,
  },
});
