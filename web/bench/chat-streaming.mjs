// Measures a streamed reply in the built page (build/web) in Debian's Chromium: a model server
// that sends 100 pieces per second, paced by a timer, into the open chat of 2,000 messages. The
// figure is the share of the page's main thread that is busy while the pieces stream in (the
// engine's own count of task time: scripts, style, layout, paint), which should stay under 20 %.
// The save that follows sending the turn lands before the stream starts, so the figure holds the
// streamed reply alone. Each run is a fresh page. Prints one figure per line: "name: median".
import { launchBrowser, openPage } from "./kit/page.mjs";
import { median, until } from "./kit/timing.mjs";

const RUNS = 5;
const MESSAGES = 2_000;
const PIECES = 400;
const PIECE_INTERVAL_MS = 10;
const LIMIT_MS = 60_000;

// What the native side reads of the machine, for the page's health poll.
const MACHINE = {
  ram_total: 32_000,
  ram_used: 12_000,
  vram_used: 0,
  vram_total: 0,
  vram_available: false,
  gpus: [],
  cpu_cores: 8,
  cpu_physical_cores: 4,
  cpu_name: "Bench CPU",
  os_name: "Debian GNU/Linux",
};

const at = "2026-01-02T10:00:00.000Z";
const chat = {
  id: "chat_long",
  title: "Lange Reise",
  charId: "c1",
  playerId: "p1",
  mode: "roleplay",
  createdAt: at,
  updatedAt: at,
  messages: Array.from({ length: MESSAGES }, (_, index) =>
    index % 2 === 0
      ? { role: "user", content: `*Ich gehe ${index} Schritte.* "Hallo"`, timestamp: at }
      : {
          role: "ai",
          charId: "c1",
          content: `Antwort ${index} mit "Rede" und \`code\`.\n\nEin zweiter Absatz.`,
          timestamp: at,
        },
  ),
};
const stored = {
  // No story update holds the reply back: it streams into the bubble as it arrives.
  setting_storyline: JSON.stringify({ enabled: false }),
  holma_rp_chars: JSON.stringify([{ id: "c1", name: "Mira", prompt: "Mira erzählt." }]),
  holma_rp_players: JSON.stringify([{ id: "p1", name: "Spieler" }]),
  holma_rp_chats_v2: JSON.stringify([chat]),
  holma_rp_active_chat: chat.id,
};

/**
 * KoboldCpp inside the page: its fixed answers, and a streamed reply that waits for the page's
 * `startStream()` and then sends one piece every interval: words with speech and actions, a
 * paragraph now and then.
 */
function fakeServer({ pieces, intervalMs }) {
  const answers = {
    "/api/extra/version": { result: "KoboldCpp", version: "1.98.1" },
    "/api/v1/model": { result: "/models/erzaehler.gguf" },
    "/api/extra/true_max_context_length": { value: 8192 },
    "/api/extra/tokencount": { value: pieces },
  };
  const piece = (index) => {
    if (index % 40 === 39) return `Satz ${index}.\n\n`;
    if (index % 9 === 4) return ` "Rede ${index}"`;
    if (index % 13 === 6) return ` *lächelt ${index}*`;
    return ` Wort${index}`;
  };
  const event = (content) => `data: ${JSON.stringify({ choices: [{ delta: { content } }] })}\n\n`;
  let start;
  const started = new Promise((resolve) => (start = resolve));
  let finish;
  window.streamEnded = new Promise((resolve) => (finish = resolve));
  window.startStream = () => start();
  const pageFetch = window.fetch.bind(window);
  window.fetch = async (input, init) => {
    const url = new URL(typeof input === "string" ? input : input.url);
    if (url.host !== "localhost:5001") return pageFetch(input, init);
    const headers = { "content-type": "application/json" };
    if (url.pathname !== "/v1/chat/completions") {
      return new Response(JSON.stringify(answers[url.pathname] ?? {}), { headers });
    }
    const encoder = new TextEncoder();
    let sent = 0;
    const body = new ReadableStream({
      async pull(controller) {
        await started;
        await new Promise((resolve) => setTimeout(resolve, intervalMs));
        if (sent < pieces) {
          controller.enqueue(encoder.encode(event(piece(sent))));
          sent += 1;
          return;
        }
        // The stream's measure ends once the last piece is drawn, with what the bubble shows.
        const shownText = () => document.querySelector(".live-bubble .message-text")?.textContent;
        const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
        const last = piece(pieces - 1).trimEnd();
        while (!shownText()?.trimEnd().endsWith(last)) await nextFrame();
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        finish(shownText());
        controller.enqueue(encoder.encode("data: [DONE]\n\n"));
        controller.close();
      },
    });
    return new Response(body, { headers: { "content-type": "text/event-stream" } });
  };
}

/** The page's main-thread task time and the engine's clock, both in seconds. */
async function taskSeconds(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  const value = (name) => metrics.find((metric) => metric.name === name).value;
  return { task: value("TaskDuration"), at: value("Timestamp") };
}

/** One reply streamed into a freshly started page: the busy share of its main thread. */
async function streamOnce(chromium) {
  let saves = 0;
  const page = await openPage(chromium, {
    answers: { get_system_info: MACHINE },
    stored,
    onCall: (name) => {
      if (name === "save_state_pieces") saves += 1;
    },
    prepare: (page) =>
      page.addInitScript(fakeServer, { pieces: PIECES, intervalMs: PIECE_INTERVAL_MS }),
  });
  try {
    await page.getByRole("button", { name: "🛑 KI Stoppen" }).waitFor({ timeout: LIMIT_MS });
    await page.locator(`.message[data-message-index="${MESSAGES - 1}"]`).waitFor();
    await page.locator(".chat-input").fill("Erzähl weiter.");
    const savesBefore = saves;
    await page.locator(".btn-send").click();
    await page.locator(".live-bubble").waitFor();
    await until(() => saves > savesBefore, Date.now() + LIMIT_MS, "the save of the sent turn");
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Performance.enable");
    const before = await taskSeconds(cdp);
    const shownText = await page.evaluate(() => {
      window.startStream();
      return window.streamEnded;
    });
    const after = await taskSeconds(cdp);
    if (!shownText.includes(" Wort1 Wort2")) throw new Error("the reply was not shown");
    return (after.task - before.task) / (after.at - before.at);
  } finally {
    await page.close();
  }
}

const chromium = await launchBrowser();
try {
  const shares = [];
  for (let run = 0; run < RUNS; run += 1) shares.push(await streamOnce(chromium));
  const percent = (share) => (share * 100).toFixed(1);
  console.log(
    `web/chat/streaming 100 pieces per second into ${MESSAGES} messages, main thread busy: ` +
      `${percent(median(shares))} % median (runs ${shares.map(percent).join(", ")})`,
  );
} finally {
  await chromium.close();
}
