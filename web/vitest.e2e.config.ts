import { defineConfig } from "vitest/config";

// Browser tests drive the built page (build/web) in Debian's Chromium, one file at a time.
// A condition (`expect.poll`) is awaited as long as the test may run, so a busy machine makes a
// test slower, never red; the poll gives up a little before the test's own limit so that its
// failure still shows the last value it saw.
export default defineConfig({
  test: {
    expect: { poll: { timeout: 55_000 } },
    environment: "node",
    include: ["e2e/**/*.e2e.ts"],
    globalSetup: ["e2e/build-harness.ts"],
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
