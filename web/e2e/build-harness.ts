import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "vite";
import type { TestProject } from "vitest/node";

// Builds the harness pages once for the browser tests, with the page's own build settings,
// into a folder of its own that is removed afterwards: the start-up page (index.html), the
// frame page (frame.html) and the AI screens page (ai-screens.html).

declare module "vitest" {
  interface ProvidedContext {
    harnessFolder: string;
  }
}

const harnessPage = (name: string) => fileURLToPath(new URL(`./harness/${name}`, import.meta.url));

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const folder = await mkdtemp(join(tmpdir(), "zanto-harness-"));
  await build({
    configFile: fileURLToPath(new URL("../vite.config.ts", import.meta.url)),
    root: fileURLToPath(new URL("./harness", import.meta.url)),
    logLevel: "warn",
    build: {
      outDir: folder,
      emptyOutDir: true,
      rolldownOptions: {
        input: ["index.html", "frame.html", "ai-screens.html"].map((page) => harnessPage(page)),
      },
    },
  });
  project.provide("harnessFolder", folder);
  return () => rm(folder, { recursive: true, force: true });
}
