import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";

// The long trials over the real executable (`make endurance`), kept out of `npm run app-test`;
// otherwise as the application tests (vitest.app.config.ts).
export default defineConfig({
  test: {
    expect: { poll: { timeout: 25_000 } },
    dir: fileURLToPath(new URL("../tests/e2e", import.meta.url)),
    include: ["**/*.endurance.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 1_200_000,
    hookTimeout: 30_000,
  },
});
