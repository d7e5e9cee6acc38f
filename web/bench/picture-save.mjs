// Measures the saves around a scene picture at the size cap in the real window, on Qt's offscreen
// platform, with 200 chats of 500 messages stored: a ComfyUI stand-in hands over a 30 MiB PNG,
// the page shows it in the right panel and stores it in the open chat; then one message of that
// chat is deleted and the chat, picture included, is saved once more. The picture's time from
// its last byte until the panel has it decoded is taken by the page's own clock. Each save is
// measured from its change until the value is stored: the engine's count of main-thread task
// time, and the longest single task in that span (the longest the page could not answer).
// Prints "name: median" lines.
import { randomBytes } from "node:crypto";
import { createServer } from "node:http";
import { deflateSync } from "node:zlib";
import { product } from "./kit/product.mjs";
import { median, sleep, until } from "./kit/timing.mjs";
import {
  evaluate,
  newHome,
  storedColumn,
  storeReturningUser,
  taskTime,
  untilInPage,
  withWindow,
} from "./kit/window.mjs";

const RUNS = 5;
const LIMIT_MS = 120_000;
const PICTURE_BYTES = 30 * 1024 * 1024;

const CRC_TABLE = Array.from({ length: 256 }, (_, index) => {
  let crc = index;
  for (let bit = 0; bit < 8; bit += 1) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  return crc >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

/**
 * A valid RGB PNG of random pixels, stored without compression, as large as fits under the cap:
 * a photograph-like picture that no compression shrinks.
 */
function pictureAtCap() {
  const width = 3_072;
  const row = 1 + width * 3;
  // Stored deflate blocks cost 5 bytes per 65,535; the chunks and signature about 100.
  const height = Math.floor((PICTURE_BYTES - 200) / (row * (1 + 5 / 65_535)));
  const raw = randomBytes(row * height);
  for (let y = 0; y < height; y += 1) raw[y * row] = 0;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(raw, { level: 0 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
  if (png.length > PICTURE_BYTES) throw new Error(`picture of ${png.length} bytes over the cap`);
  return png;
}

/** ComfyUI as the picture job uses it: the prompt, a finished history, the picture, the release. */
async function startComfyUi(picture, sent) {
  const cors = {
    "Access-Control-Allow-Origin": "*",
    "Access-Control-Allow-Methods": "GET, POST, OPTIONS",
    "Access-Control-Allow-Headers": "Content-Type",
  };
  const json = (response, value) =>
    response
      .writeHead(200, { ...cors, "Content-Type": "application/json" })
      .end(JSON.stringify(value));
  const server = createServer((request, response) => {
    request.resume();
    const path = new URL(request.url, "http://x").pathname;
    if (request.method === "OPTIONS") response.writeHead(204, cors).end();
    else if (path === "/system_stats") json(response, { system: {}, devices: [] });
    else if (path === "/prompt") json(response, { prompt_id: "bench", number: 1, node_errors: {} });
    else if (path.startsWith("/history/"))
      json(response, {
        bench: {
          status: { status_str: "success", completed: true },
          outputs: { 9: { images: [{ filename: "ZANTO_00001_.png", type: "output" }] } },
        },
      });
    else if (path === "/view")
      response
        .writeHead(200, {
          ...cors,
          "Content-Type": "image/png",
          "Content-Length": String(picture.length),
        })
        .end(picture, () => {
          sent.lastByteAt = Date.now();
        });
    else response.writeHead(200, cors).end();
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

/** Starts counting the page's long tasks; `longestTask` answers the longest since the last call. */
const WATCH_LONG_TASKS = `(() => {
  window.__longestTask = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      window.__longestTask = Math.max(window.__longestTask, entry.duration);
    }
  }).observe({ entryTypes: ["longtask"] });
})()`;
const longestTask = (page) =>
  evaluate(
    page,
    `(() => { const t = window.__longestTask; window.__longestTask = 0; return t; })()`,
  );

/** The moment the right panel's new picture is decoded and ready to paint. */
const WATCH_PICTURE = `(() => {
  window.__pictureShownAt = 0;
  const observer = new MutationObserver(() => {
    const image = document.querySelector(".scene-image");
    if (!image?.src) return;
    observer.disconnect();
    image.decode().then(() => {
      window.__pictureShownAt = Date.now();
    });
  });
  observer.observe(document.body, { subtree: true, childList: true, attributeFilter: ["src"] });
})()`;

/** The task time and longest task from `change` until the stored chats differ in length. */
async function measuredSave(page, home, deadline, change, what) {
  const before = storedColumn(home, "holma_rp_chats_v2", "length(value)");
  await longestTask(page);
  const startedAt = await taskTime(page);
  await change();
  await until(
    async () => storedColumn(home, "holma_rp_chats_v2", "length(value)") !== before,
    deadline,
    what,
  );
  // The long-task entries of the last tasks reach the observer a moment later.
  await sleep(200);
  return { total: (await taskTime(page)) - startedAt, longest: await longestTask(page) };
}

async function oneRun(comfyUrl, chatsText) {
  const { home, remove } = newHome();
  storeReturningUser(home, {
    setting_right_panel_visible: "true",
    holma_rp_chats_v2: chatsText,
    holma_rp_active_chat: "chat_0",
    holma_rp_sd_settings: JSON.stringify({ url: comfyUrl, prompt: "harbour, evening" }),
  });
  try {
    return await withWindow(home, LIMIT_MS, (page, deadline) =>
      savesAroundPicture(page, home, deadline),
    );
  } finally {
    remove();
  }
}

async function savesAroundPicture(page, home, deadline) {
  await page.Performance.enable();
  const loaded = `document.visibilityState === "visible" && !!document.querySelector(".scene-placeholder")`;
  await untilInPage(page, loaded, deadline, "the load");
  await evaluate(page, WATCH_LONG_TASKS);
  // The load's own settling and first save end before the picture is asked for.
  await sleep(3_000);
  await evaluate(page, `document.querySelector(".scene-placeholder").click()`);
  await until(
    async () => (await evaluate(page, `!!document.querySelector(".image-dialog")`)) === true,
    deadline,
    "the picture dialog",
  );
  let shownAfterLastByte = 0;
  // The moment the page puts the picture in, seen by the page itself: a poll from here would
  // wait for whatever holds the main thread after it.
  await evaluate(page, WATCH_PICTURE);
  const pictureSave = await measuredSave(
    page,
    home,
    deadline,
    async () => {
      await evaluate(
        page,
        `[...document.querySelectorAll(".image-dialog button")]
            .find((button) => button.textContent.includes("🖌️")).click()`,
      );
      await until(
        async () => (await evaluate(page, "window.__pictureShownAt")) > 0,
        deadline,
        "the picture",
      );
      shownAfterLastByte = (await evaluate(page, "window.__pictureShownAt")) - sent.lastByteAt;
    },
    "the picture's save",
  );
  await until(
    async () => (await evaluate(page, `!!document.querySelector(".image-dialog")`)) === false,
    deadline,
    "the dialog's close",
  );
  await sleep(1_500);
  const nextSave = await measuredSave(
    page,
    home,
    deadline,
    async () => {
      await evaluate(
        page,
        `[...document.querySelectorAll(".message-actions button[title]")]
            .filter((button) => button.textContent.includes("🗑")).at(-1).click()`,
      );
      await until(
        async () =>
          (await evaluate(page, `!!document.querySelector(".app-dialog-primary")`)) === true,
        deadline,
        "the delete question",
      );
      await evaluate(page, `document.querySelector(".app-dialog-primary").click()`);
    },
    "the next save",
  );
  return { shownAfterLastByte, pictureSave, nextSave };
}

/** When the picture's last byte left the server, as the clock of this process tells. */
const sent = { lastByteAt: 0 };
const comfy = await startComfyUi(pictureAtCap(), sent);
const chatsText = JSON.stringify((await product()).largeHistory());
const runs = [];
try {
  for (let run = 0; run < RUNS; run++) runs.push(await oneRun(comfy.url, chatsText));
} finally {
  await comfy.close();
}
for (const [name, pick] of [
  ["picture_shown_after_last_byte", (run) => run.shownAfterLastByte],
  ["picture_shown_and_saved_main_thread", (run) => run.pictureSave.total],
  ["picture_shown_and_saved_longest_task", (run) => run.pictureSave.longest],
  ["next_save_with_picture_main_thread", (run) => run.nextSave.total],
  ["next_save_with_picture_longest_task", (run) => run.nextSave.longest],
]) {
  console.log(
    `zanto/${name}_30mib_200x500_offscreen: ${median(runs.map(pick)).toFixed(0)} ms median`,
  );
}
