// The built page (build/web) served on a loopback port, the native side as far as the page needs
// it to start in Debian's Chromium, and the measures of page work: for the benchmarks of the page.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";

const BUILT_PAGE = fileURLToPath(new URL("../../build/web", import.meta.url));
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };

// A language and an input method chosen, so the page starts without its first-start choices.
const STORED = { setting_language: "de", setting_player_input_mode: "strict" };

export function servePage() {
  const server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://localhost").pathname;
    const file = normalize(join(BUILT_PAGE, path === "/" ? "index.html" : path));
    if (!file.startsWith(BUILT_PAGE + sep)) return void response.writeHead(404).end();
    readFile(file).then(
      (body) => response.writeHead(200, { "content-type": TYPES[extname(file)] ?? "" }).end(body),
      () => response.writeHead(404).end(),
    );
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, server });
    });
  });
}

/**
 * Answers the page's commands: the stored choices and `stored` values, an unprotected store,
 * `answers` by command name, and null for the rest; `onCall` hears the name of every command.
 * Returns whether the page has shown its window.
 */
export async function installHost(page, answers = {}, stored = {}, onCall = () => undefined) {
  let shown = false;
  await page.exposeFunction("zantoHostCall", (name, argsJson) => {
    onCall(name);
    if (name === "plugin:window|show") shown = true;
    if (name === "get_state") {
      const { key } = JSON.parse(argsJson);
      return JSON.stringify({ ok: stored[key] ?? STORED[key] ?? null });
    }
    if (name === "get_state_pieces") {
      const { key } = JSON.parse(argsJson);
      return JSON.stringify({ ok: { value: stored[key] ?? STORED[key] ?? null, pieces: null } });
    }
    if (name === "data_protection_status") {
      return JSON.stringify({ ok: { protected: false, unlocked: false } });
    }
    if (name in answers) return JSON.stringify({ ok: answers[name] });
    return JSON.stringify({ ok: name === "plugin:event|listen" ? 1 : null });
  });
  await page.addInitScript(() => {
    const answered = [];
    const host = {
      invoke(callId, name, argsJson) {
        void window.zantoHostCall(name, argsJson).then((answer) => {
          for (const listener of answered) listener(callId, answer);
        });
      },
      answered: { connect: (listener) => answered.push(listener) },
      windowEvent: { connect: () => undefined },
    };
    function QWebChannel(_transport, ready) {
      ready({ objects: { host } });
    }
    Object.assign(window, { qt: { webChannelTransport: {} }, QWebChannel });
  });
  return () => shown;
}

/**
 * Runs `action` in the page and answers the work it causes on the page's thread (the action,
 * the render queued in a microtask and the new layout), in milliseconds.
 */
export function workOf(page, action) {
  return page.evaluate(
    (source) =>
      new Promise((resolve) => {
        const start = performance.now();
        new Function(source)();
        void Promise.resolve()
          .then(() => undefined)
          .then(() => {
            document.body.getBoundingClientRect();
            const work = performance.now() - start;
            requestAnimationFrame(() => setTimeout(() => resolve(work), 0));
          });
      }),
    action,
  );
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
