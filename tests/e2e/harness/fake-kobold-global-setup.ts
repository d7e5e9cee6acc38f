import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startFakeKoboldServer } from "./fake-kobold";

// Serves the compiled KoboldCpp stand-in on port 5001 for a whole Vitest run whose tests talk to
// it over HTTP, and ends it after the last one.
export default async function startFakeKoboldForRun(): Promise<() => Promise<void>> {
  if (!process.env.ZANTO_BIN_DIR) {
    throw new Error(
      "ZANTO_BIN_DIR must name the folder of the built executables (build/ci/bin), " +
        "where fake-koboldcpp is; `make test` sets it.",
    );
  }
  const folder = mkdtempSync(join(tmpdir(), "zanto-fake-kobold-"));
  const removeFolder = () => {
    rmSync(folder, { recursive: true, force: true });
  };
  try {
    const server = await startFakeKoboldServer(folder);
    return async () => {
      await server.stop();
      removeFolder();
    };
  } catch (error) {
    removeFolder();
    throw error;
  }
}
