import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "vite";
import type { TestProject } from "vitest/node";

// Builds the harness pages once for the browser tests, with the page's own build settings, each
// into a folder of its own that is removed afterwards.

declare module "vitest" {
  interface ProvidedContext {
    harnessFolder: string;
    aiScreensFolder: string;
  }
}

/** Each harness page: its source folder under e2e/ and the name its built folder is given by. */
const HARNESSES = [
  ["harness", "harnessFolder"],
  ["ai-screens", "aiScreensFolder"],
] as const;

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const folders: string[] = [];
  for (const [source, name] of HARNESSES) {
    const folder = await mkdtemp(join(tmpdir(), `zanto-${source}-`));
    folders.push(folder);
    await build({
      configFile: fileURLToPath(new URL("../vite.config.ts", import.meta.url)),
      root: fileURLToPath(new URL(`./${source}`, import.meta.url)),
      logLevel: "warn",
      build: { outDir: folder, emptyOutDir: true },
    });
    project.provide(name, folder);
  }
  return async () => {
    await Promise.all(folders.map((folder) => rm(folder, { recursive: true, force: true })));
  };
}
