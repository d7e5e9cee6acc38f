import { afterEach, describe, expect, it, vi } from "vitest";
import { downloadPicture, historyState } from "./comfy-client";

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("historyState", () => {
  it.each([
    [null, { kind: "pending" }],
    [{ p1: "x" }, { kind: "pending" }],
    [{ p1: { outputs: { "9": { images: [] } } } }, { kind: "pending" }],
    [{ p1: { outputs: { "9": { images: [{ filename: 7 }] } } } }, { kind: "pending" }],
    [{ p1: { status: { status_str: "error" }, outputs: {} } }, { kind: "failed" }],
    [
      { p1: { outputs: { "8": { images: [] }, "9": { images: [{ filename: "a.png" }, {}] } } } },
      { kind: "done", filename: "a.png" },
    ],
  ])("%j", (history, state) => {
    expect(historyState(history, "p1")).toEqual(state);
  });
});

function serveOnce(response: Response) {
  const fetch = vi.fn(() => Promise.resolve(response));
  vi.stubGlobal("fetch", fetch);
  return fetch;
}

const signal = new AbortController().signal;

describe("downloadPicture", () => {
  it("answers a data URL with the same bytes and asks for the output file by name", async () => {
    const fetch = serveOnce(
      new Response(new Uint8Array([1, 2, 3, 4]), { headers: { "Content-Type": "image/PNG; x=1" } }),
    );
    const picture = await downloadPicture("http://127.0.0.1:8188", "a b.png", signal);
    expect(picture.dataUrl).toBe("data:image/png;base64,AQIDBA==");
    expect(picture.bytes.type).toBe("image/png");
    expect([...new Uint8Array(await picture.bytes.arrayBuffer())]).toEqual([1, 2, 3, 4]);
    expect(fetch).toHaveBeenCalledWith(
      "http://127.0.0.1:8188/view?filename=a%20b.png&type=output",
      expect.anything(),
    );
  });

  it.each([
    ["a GIF", new Response("GIF89a", { headers: { "Content-Type": "image/gif" } })],
    ["an SVG", new Response("<svg/>", { headers: { "Content-Type": "image/svg+xml" } })],
    [
      "a larger declared length",
      new Response("x", { headers: { "Content-Type": "image/png", "Content-Length": "9" } }),
    ],
    ["a longer body", new Response("123456789", { headers: { "Content-Type": "image/webp" } })],
  ])("refuses %s", async (_name, response) => {
    serveOnce(response);
    await expect(downloadPicture("http://h", "a.png", signal, 8)).rejects.toThrow(
      "ComfyUI returned an invalid or oversized image",
    );
  });

  it("stops reading a stream as soon as it passes the cap", async () => {
    let pulled = 0;
    const endless = new ReadableStream<Uint8Array>({
      pull(controller) {
        pulled += 1;
        controller.enqueue(new Uint8Array(4));
      },
    });
    serveOnce(new Response(endless, { headers: { "Content-Type": "image/jpeg" } }));
    await expect(downloadPicture("http://h", "a.png", signal, 10)).rejects.toThrow("oversized");
    expect(pulled).toBeLessThan(6);
  });

  describe("at the 31,457,280-byte cap", () => {
    const MIB = 1024 * 1024;
    /** A PNG answer streaming 1 MiB chunks, `count` of them or without end; counts its reads. */
    function streamed(count: number, headers: Record<string, string> = {}) {
      const chunk = new Uint8Array(MIB);
      const reads = { pulled: 0 };
      const body = new ReadableStream<Uint8Array>({
        pull(controller) {
          reads.pulled += 1;
          if (reads.pulled > count) controller.close();
          else controller.enqueue(chunk);
        },
      });
      serveOnce(new Response(body, { headers: { "Content-Type": "image/png", ...headers } }));
      return reads;
    }

    it.each([
      ["31457280", true],
      ["31457281", false],
    ])("reads a declared %s bytes: %s", async (length, taken) => {
      const reads = streamed(1, { "Content-Length": length });
      const download = downloadPicture("http://h", "a.png", signal);
      if (taken)
        expect((await download).dataUrl.startsWith("data:image/png;base64,AAAA")).toBe(true);
      else await expect(download).rejects.toThrow("oversized");
      // A refused declaration is not read: at most the stream's own first fill.
      expect(reads.pulled).toBe(taken ? 2 : 1);
    });

    it("stops reading an undeclared body right after it passes the cap", async () => {
      const reads = streamed(Infinity);
      await expect(downloadPicture("http://h", "a.png", signal)).rejects.toThrow("oversized");
      expect(reads.pulled).toBeLessThanOrEqual(32);
    });
  });

  it("reports the status of a failed download", async () => {
    serveOnce(new Response("", { status: 404 }));
    await expect(downloadPicture("http://h", "a.png", signal)).rejects.toThrow(
      "Image download error: 404",
    );
  });
});
