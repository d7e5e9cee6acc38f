import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";

// Browser tests drive the built page (build/web) in Debian's Chromium, each file in a browser of
// its own, one file for every two cores at once. A condition (`expect.poll`) is awaited as long as
// the test may run, so a busy machine makes a test slower, never red: the limits only stop a hang,
// and are minutes long because `make test` runs these beside the native build. The poll gives up
// a little before the test's own limit so that its failure still shows the last value it saw.
export default defineConfig({
  test: {
    globalSetup: ["e2e/build-harness.ts"],
    include: ["e2e/**/*.e2e.ts"],
    maxWorkers: Math.max(1, Math.floor(availableParallelism() / 2)),
    expect: { poll: { timeout: 170_000 } },
    environment: "node",
    testTimeout: 180_000,
    hookTimeout: 180_000,
  },
});
