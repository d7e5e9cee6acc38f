import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";
import pageConfig from "./vite.config.ts";

// The page's code over real HTTP against the compiled KoboldCpp stand-in, which the run starts on
// port 5001 from ZANTO_BIN_DIR: one file at a time, and never beside another run that uses the port.
export default defineConfig({
  ...pageConfig,
  test: {
    environment: "node",
    include: ["**/*.integration.test.ts", "**/*.node-integration.test.ts"],
    exclude: ["node_modules/**"],
    globalSetup: [
      fileURLToPath(new URL("../tests/e2e/harness/fake-kobold-global-setup.ts", import.meta.url)),
    ],
    fileParallelism: false,
  },
});
