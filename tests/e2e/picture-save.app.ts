import { randomBytes } from "node:crypto";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startFakeComfyUi, type FakeComfyUi } from "../fakes/comfyui/fake-comfyui";
import { queueReplies } from "./harness/fake-kobold-http";
import { pageQueries } from "./harness/page-queries";
import { storedRows } from "./harness/stored-state";
import {
  homeWithModel,
  READY_STATUS,
  startTextAi,
  statusLine,
  type ModelHome,
} from "./harness/text-ai";
import { launch, quitThroughQuestion, waitFor, type RunningApp } from "./harness/zanto-app";

// A chat whose scene picture is 30 MiB: a turn sent in the real window saves the chat without
// carrying the unchanged picture over the channel again, a new picture of 30 MiB crosses the
// channel once, in parts, and the stored chats are, byte for byte, the full encode of the chats
// the window holds.

const PICTURE = `data:image/png;base64,${randomBytes(30 * 1024 * 1024).toString("base64")}`;
const REPLY = "Der Nebel hebt sich über dem Hafen.";
const TURN = "*Ich schaue aufs Wasser.*";
/** A new picture from ComfyUI at the size cap, and the data URL the page makes of it. */
const NEW_PICTURE = randomBytes(30 * 1024 * 1024);
const NEW_PICTURE_URL = `data:image/png;base64,${NEW_PICTURE.toString("base64")}`;

interface StoredChat {
  id: string;
  sceneImage: string;
  messages: { role: string; content: string }[];
}

let home: ModelHome;
let app: RunningApp;
let comfy: FakeComfyUi;
const { fill } = pageQueries(() => app);

/**
 * Counts, in the page, the bytes of every save command the page's own channel client sends: the
 * window's transport is where each call leaves the page as one text.
 */
const COUNT_SAVE_BYTES = `(() => {
  const transport = qt.webChannelTransport;
  const send = transport.send;
  const saves = new Set(["save_state", "save_state_batch", "save_state_pieces", "hold_state_pieces"]);
  window.__saveCalls = 0;
  window.__saveBytes = 0;
  window.__partBytes = 0;
  // A long text crosses as parts (callId, text, part) ahead of the call that carries its last
  // part among its texts (text i + 1 is texts[i]); those count as the long text's, the rest as
  // the save's.
  const partedTexts = new Map();
  transport.send = function (message) {
    const call = JSON.parse(message);
    const args = Array.isArray(call.args) ? call.args : [];
    if (args.length === 3 && typeof args[1] === "number" && typeof args[2] === "string") {
      const parted = partedTexts.get(args[0]) ?? new Set();
      partedTexts.set(args[0], parted.add(args[1]));
      window.__partBytes += new Blob([args[2]]).size;
    } else if (saves.has(args[1])) {
      const parted = partedTexts.get(args[0]) ?? new Set();
      partedTexts.delete(args[0]);
      const lastParts = (Array.isArray(args[3]) ? args[3] : []).filter((_, at) => parted.has(at + 1));
      const partBytes = new Blob(lastParts).size;
      window.__partBytes += partBytes;
      window.__saveCalls += 1;
      window.__saveBytes += new Blob([message]).size - partBytes;
    }
    return send.call(this, message);
  };
  return true;
})()`;

const storedChats = () => JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as StoredChat[];

beforeAll(async () => {
  comfy = await startFakeComfyUi();
  comfy.picture = { type: "image/png", bytes: NEW_PICTURE };
  home = homeWithModel({
    stored: {
      holma_rp_sd_settings: JSON.stringify({
        url: comfy.url,
        prompt: "harbour, evening",
      }),
      holma_rp_active_chat: "c1",
      holma_rp_chats_v2: JSON.stringify([
        {
          id: "c1",
          title: "Hafen",
          charId: "default_char",
          playerId: "default_player",
          sceneImage: PICTURE,
          messages: [
            {
              role: "ai",
              content: "Die Möwen schreien.",
              charId: "default_char",
            },
          ],
        },
      ]),
    },
  });
  // A first start stores the chat as this version writes it; the test then opens that store, so
  // the load reads the picture and nothing in the chat differs from the stored text.
  app = await launch(home);
  await waitFor(() => storedRows(home).holma_rp_ui_resume_state !== undefined, 60_000);
  expect(await quitThroughQuestion(app, home)).toBe(0);
  app = await launch(home);
}, 180_000);

afterAll(async () => {
  await app.kill();
  await comfy.close();
  home.remove();
});

describe("a chat with a 30 MiB scene picture", () => {
  it("sends a turn and saves it without the picture, storing the full encode", async () => {
    // The page finds a text AI that already answers on its port ready; else it is started.
    const startButton = `[...document.querySelectorAll("button")]
      .some((b) => b.textContent.startsWith("⚙️ KI Starten"))`;
    await waitFor(
      async () =>
        (await statusLine(app)) === READY_STATUS || (await app.evaluate<boolean>(startButton)),
    );
    if ((await statusLine(app)) !== READY_STATUS) await startTextAi(app, home);
    await app.evaluate(COUNT_SAVE_BYTES);
    await queueReplies({ chunks: [REPLY] });
    await fill(".chat-input", TURN);
    await app.evaluate(`document.querySelector(".btn-send").click()`);
    await waitFor(() => storedChats()[0]?.messages.at(-1)?.content === REPLY, 60_000);

    expect(await app.evaluate<number>("window.__saveCalls")).toBeGreaterThan(0);
    expect(await app.evaluate<number>("window.__saveBytes")).toBeLessThan(1_000_000);
    const stored = storedRows(home).holma_rp_chats_v2 ?? "";
    const chats = JSON.parse(stored) as StoredChat[];
    expect(stored).toBe(JSON.stringify(chats));
    expect(chats).toHaveLength(1);
    expect(chats[0]?.sceneImage === PICTURE).toBe(true);
    expect(chats[0]?.messages.map(({ role, content }) => [role, content])).toEqual([
      ["ai", "Die Möwen schreien."],
      ["user", TURN],
      ["ai", REPLY],
    ]);
  }, 180_000);

  it("stores a new 30 MiB picture that crossed the channel once, as the full encode", async () => {
    await app.evaluate(`window.__saveCalls = 0; window.__saveBytes = 0; window.__partBytes = 0`);
    const button = (label: string) =>
      `[...document.querySelectorAll("button")].find((b) => b.textContent.includes(${JSON.stringify(label)})).click()`;
    await app.evaluate(button("🎨"));
    await waitFor(() => app.evaluate<boolean>(`!!document.querySelector(".image-dialog")`));
    await app.evaluate(button("🖌️"));
    await waitFor(() => storedChats()[0]?.sceneImage === NEW_PICTURE_URL, 120_000);

    // The picture's parts carry it once; the saves around it stay small.
    const partBytes = await app.evaluate<number>("window.__partBytes");
    expect(partBytes).toBeGreaterThan(NEW_PICTURE_URL.length);
    expect(partBytes).toBeLessThan(NEW_PICTURE_URL.length * 1.05);
    expect(await app.evaluate<number>("window.__saveBytes")).toBeLessThan(1_000_000);
    const stored = storedRows(home).holma_rp_chats_v2 ?? "";
    const chats = JSON.parse(stored) as StoredChat[];
    expect(stored).toBe(JSON.stringify(chats));
    expect(chats).toHaveLength(1);
    expect(chats[0]?.messages.map(({ content }) => content)).toEqual([
      "Die Möwen schreien.",
      TURN,
      REPLY,
    ]);
  }, 180_000);
});
