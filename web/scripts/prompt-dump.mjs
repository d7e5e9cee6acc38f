// Prints the message list the model receives for each stored chat fixture given:
//   npm run prompt:dump -- chat/fixtures/strict-one-to-one.json
import { readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { createServer } from "vite";

const files = process.argv.slice(2);
if (files.length === 0) {
  console.error("Usage: npm run prompt:dump -- <fixture.json> [more.json ...]");
  process.exit(2);
}

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
// The prompt code is TypeScript inside the web UI's module graph; Vite's server-side loader
// runs it in Node as the tests do.
const vite = await createServer({
  root,
  logLevel: "silent",
  appType: "custom",
  server: { middlewareMode: true, hmr: false, ws: false },
});
const module = await vite.ssrLoadModule("/chat/prompt-dump.ts").finally(() => vite.close());
// npm runs scripts in the package folder; paths are meant from where the command was typed.
const base = process.env.INIT_CWD ?? process.cwd();
for (const file of files) {
  const fixture = JSON.parse(readFileSync(resolve(base, file), "utf8"));
  if (files.length > 1) process.stdout.write(`# ${file}\n\n`);
  process.stdout.write(module.dumpPrompt(fixture));
}
