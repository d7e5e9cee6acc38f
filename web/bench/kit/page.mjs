// The built page (build/web) in Debian's Chromium for the benchmarks of the page: served on a
// loopback port, with the native side as far as the page needs it to start as a returning
// user's, and the measures of page work.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { until } from "./timing.mjs";
import { RETURNING_USER } from "./window.mjs";

const BUILT_PAGE =
  process.env.ZANTO_WEB_DIR ?? fileURLToPath(new URL("../../../build/web", import.meta.url));
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
const LIMIT_MS = 60_000;

function servePage() {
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
 * Answers the page's commands: a returning user's store with `stored` values, an unprotected
 * store, `answers` by command name, and null for the rest; `onCall` hears the name of every
 * command. Returns whether the page has shown its window.
 */
async function installHost(page, answers, stored, onCall) {
  let shown = false;
  const valueOf = (argsJson) => {
    const { key } = JSON.parse(argsJson);
    return stored[key] ?? RETURNING_USER[key] ?? null;
  };
  await page.exposeFunction("zantoHostCall", (name, argsJson) => {
    onCall(name);
    if (name === "plugin:window|show") shown = true;
    if (name === "get_state") return JSON.stringify({ ok: valueOf(argsJson) });
    if (name === "get_state_pieces") {
      return JSON.stringify({ ok: { value: valueOf(argsJson), pieces: null } });
    }
    if (name === "data_protection_status") {
      return JSON.stringify({ ok: { protected: false, unlocked: false } });
    }
    if (name in answers) return JSON.stringify({ ok: answers[name] });
    return JSON.stringify({ ok: name === "plugin:event|listen" ? 1 : null });
  });
  await page.addInitScript(() => {
    const answered = [];
    const answeredText = [];
    // The parts held ahead of each call, by text: 0 its arguments' JSON, i + 1 its texts[i].
    const held = new Map();
    const take = (callId) => {
      const texts = held.get(callId) ?? [];
      held.delete(callId);
      return texts;
    };
    // A call made with `invokeAnsweringText` has a text value answered as the text itself; long
    // texts come in parts ahead of the call.
    const call = (callId, name, argsJson, textAnswers) => {
      void window.zantoHostCall(name, argsJson).then((answer) => {
        const { ok } = JSON.parse(answer);
        const text = textAnswers && typeof ok === "string" ? ok : null;
        for (const listener of text === null ? answered : answeredText) {
          listener(callId, text ?? answer);
        }
      });
    };
    const host = {
      invoke: (callId, name, argsJson) =>
        call(callId, name, `${take(callId)[0] ?? ""}${argsJson}`, false),
      invokeAnsweringText: (callId, name, argsJson) =>
        call(callId, name, `${take(callId)[0] ?? ""}${argsJson}`, true),
      holdPart: (callId, text, part) => {
        const texts = held.get(callId) ?? [];
        texts[text] = (texts[text] ?? "") + part;
        held.set(callId, texts);
      },
      // The window hands the texts, their held parts ahead, to the command as its argument "texts".
      invokeWithTexts: (callId, name, argsJson, lastParts) => {
        const parts = take(callId);
        const texts = lastParts.map((part, index) => (parts[index + 1] ?? "") + part);
        const args = { ...JSON.parse(`${parts[0] ?? ""}${argsJson}`), texts };
        call(callId, name, JSON.stringify(args), true);
      },
      // The window reads the file behind the object URL itself, as the command's one text.
      invokeWithFile: (callId, name, argsJson, fileAddress) => {
        const parts = take(callId);
        void fetch(fileAddress)
          .then((response) => response.text())
          .then((text) => {
            const args = { ...JSON.parse(`${parts[0] ?? ""}${argsJson}`), texts: [text] };
            call(callId, name, JSON.stringify(args), true);
          });
      },
      answered: { connect: (listener) => answered.push(listener) },
      answeredText: { connect: (listener) => answeredText.push(listener) },
      answeredTextAt: { connect: () => undefined },
      windowEvent: { connect: () => undefined },
    };
    function QWebChannel(_transport, ready) {
      ready({ objects: { host } });
    }
    Object.assign(window, { qt: { webChannelTransport: {} }, QWebChannel });
  });
  return () => shown;
}

/** Serves the built page and starts Chromium; `close` ends both. */
export async function launchBrowser() {
  const { url, server } = await servePage();
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-sync"],
  });
  return {
    browser,
    url,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

/**
 * A new page of the built page, once it has shown its window. `answers`, `stored` and `onCall`
 * go to the native side's stand-in; `prepare(page)` runs before the page loads.
 */
export async function openPage(
  { browser, url },
  { answers = {}, stored = {}, onCall = () => undefined, prepare = async () => undefined } = {},
) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  const shown = await installHost(page, answers, stored, onCall);
  await prepare(page);
  await page.goto(url);
  await until(shown, Date.now() + LIMIT_MS, "the window's show");
  return page;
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

/**
 * From a click on the first `button` whose text holds `text` to the painted frame in which
 * `shown` is in the page.
 */
export function clickToPaint(page, { button, text = "", shown }) {
  return page.evaluate(
    (target) =>
      new Promise((resolve) => {
        const start = performance.now();
        [...document.querySelectorAll(target.button)]
          .find((element) => element.textContent.includes(target.text))
          .click();
        const wait = () => {
          if (document.querySelector(target.shown) === null) {
            requestAnimationFrame(wait);
            return;
          }
          document.body.getBoundingClientRect();
          requestAnimationFrame(() => {
            setTimeout(() => {
              resolve(performance.now() - start);
            }, 0);
          });
        };
        wait();
      }),
    { button, text, shown },
  );
}
