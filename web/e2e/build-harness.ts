import { existsSync, readFileSync } from "node:fs";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { build, type Plugin } from "vite";
import type { TestProject } from "vitest/node";

// Builds the harness pages once for the browser tests, with the page's own build settings, each
// harness into a folder of its own that is removed afterwards.

declare module "vitest" {
  interface ProvidedContext {
    harnessFolder: string;
    aiScreensFolder: string;
    chatScreenFolder: string;
    profilePanelFolder: string;
    chatScreensFolder: string;
    storyBooksFolder: string;
    loreOnlineFolder: string;
  }
}

/** Each harness: its source folder under e2e/, the name its built folder goes by, its pages. */
const HARNESSES = [
  ["harness", "harnessFolder", ["index.html", "frame.html"]],
  ["ai-screens", "aiScreensFolder", ["index.html"]],
  ["chat-screen", "chatScreenFolder", ["index.html"]],
  ["profile-panel", "profilePanelFolder", ["index.html"]],
  ["chat-screens", "chatScreensFolder", ["index.html"]],
  ["story-books", "storyBooksFolder", ["index.html"]],
  ["lore-online", "loreOnlineFolder", ["index.html"]],
] as const;

/** The page of a harness that has no index.html of its own: its main.tsx in an empty page. */
const VIEW_PAGE = fileURLToPath(new URL("./harness-view.html", import.meta.url));

function viewPage(root: string): Plugin {
  const page = join(root, "index.html");
  const shared = !existsSync(page);
  return {
    name: "zanto-harness-view-page",
    resolveId: (id) => (shared && id === page ? id : undefined),
    load: (id) => (shared && id === page ? readFileSync(VIEW_PAGE, "utf8") : undefined),
  };
}

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const folders: string[] = [];
  for (const [source, name, pages] of HARNESSES) {
    const root = fileURLToPath(new URL(`./${source}`, import.meta.url));
    const folder = await mkdtemp(join(tmpdir(), `zanto-${source}-`));
    folders.push(folder);
    await build({
      configFile: fileURLToPath(new URL("../vite.config.ts", import.meta.url)),
      root,
      logLevel: "warn",
      plugins: [viewPage(root)],
      build: {
        outDir: folder,
        emptyOutDir: true,
        rolldownOptions: { input: pages.map((page) => join(root, page)) },
      },
    });
    project.provide(name, folder);
  }
  return async () => {
    await Promise.all(folders.map((folder) => rm(folder, { recursive: true, force: true })));
  };
}
