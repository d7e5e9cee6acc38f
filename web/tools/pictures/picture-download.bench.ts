// @vitest-environment node
// How long a picture at the size cap takes from its last received byte to the data URL the chat
// stores: the capped read over the network's chunks and the Base64 encoding.
import { bench, describe } from "vitest";
import { downloadPicture, IMAGE_FILE_MAX_BYTES } from "./comfy-client";

const CHUNK_BYTES = 64 * 1024;

const picture = new Uint8Array(IMAGE_FILE_MAX_BYTES);
for (let at = 0; at < picture.length; at += 1) picture[at] = (at * 7919) & 0xff;
const chunks: Uint8Array[] = [];
for (let at = 0; at < picture.length; at += CHUNK_BYTES) {
  chunks.push(picture.subarray(at, at + CHUNK_BYTES));
}

/** ComfyUI's answer with the picture already received, so only the page's own work is timed. */
function pictureResponse(): Response {
  let next = 0;
  const body = new ReadableStream<Uint8Array>({
    pull(controller) {
      const chunk = chunks[next];
      next += 1;
      if (chunk) controller.enqueue(chunk);
      else controller.close();
    },
  });
  return new Response(body, {
    headers: { "Content-Type": "image/png", "Content-Length": String(picture.length) },
  });
}

describe("picture download", () => {
  bench(
    "30 MiB PNG in 64 KiB chunks to a data URL",
    async () => {
      const original = globalThis.fetch;
      globalThis.fetch = () => Promise.resolve(pictureResponse());
      try {
        const downloaded = await downloadPicture(
          "http://127.0.0.1:8188",
          "ZANTO_00001_.png",
          new AbortController().signal,
        );
        if (downloaded.dataUrl.length < IMAGE_FILE_MAX_BYTES) throw new Error("picture cut short");
      } finally {
        globalThis.fetch = original;
      }
    },
    { iterations: 5, warmupIterations: 1, throws: true },
  );
});
