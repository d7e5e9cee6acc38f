// @vitest-environment node
import { afterEach, describe, expect, it, vi } from "vitest";
import { createKoboldClient, readContextLength } from "./kobold-client";
import { json, startFakeKobold, type FakeKoboldServer } from "./test-support/fake-kobold-server.js";

let server: FakeKoboldServer | null = null;
afterEach(async () => {
  await server?.close();
  server = null;
  vi.useRealTimers();
});

describe("talking to KoboldCpp", () => {
  it("reads the version probe's status only", async () => {
    server = await startFakeKobold({ "GET /api/extra/version": json(200, { version: "1.9" }) });
    const client = createKoboldClient(server.baseUrl);
    // A generous limit: a busy test machine must not read as a server that is down.
    await expect(client.isServerUp(10_000)).resolves.toBe(true);
    await server.close();
    await expect(client.isServerUp(10_000)).resolves.toBe(false);
  });

  it("counts a non-2xx version answer as down", async () => {
    server = await startFakeKobold({ "GET /api/extra/version": json(503, {}) });
    await expect(createKoboldClient(server.baseUrl).isServerUp(10_000)).resolves.toBe(false);
  });

  it("reads the model name, the empty text when it is no text, or nothing on a failure", async () => {
    let result: unknown = "koboldcpp/Qwen2.5-7B";
    server = await startFakeKobold({
      "GET /api/v1/model": (_, response) => {
        response.writeHead(200).end(JSON.stringify({ result }));
      },
    });
    const client = createKoboldClient(server.baseUrl);
    await expect(client.fetchModelName()).resolves.toBe("koboldcpp/Qwen2.5-7B");
    result = 42;
    await expect(client.fetchModelName()).resolves.toBe("");
    await expect(createKoboldClient("http://127.0.0.1:1").fetchModelName()).resolves.toBeNull();
  });

  it("asks the server to count tokens, and counts an empty text as 0 without asking", async () => {
    server = await startFakeKobold({ "POST /api/extra/tokencount": json(200, { value: 4 }) });
    const client = createKoboldClient(server.baseUrl);
    await expect(client.countTokens("")).resolves.toBe(0);
    await expect(client.countTokens("Grüße")).resolves.toBe(4);
    expect(server.requests).toEqual([
      { method: "POST", path: "/api/extra/tokencount", body: '{"prompt":"Grüße"}' },
    ]);
  });

  it("gives no count when the server lacks the endpoint", async () => {
    server = await startFakeKobold({});
    await expect(createKoboldClient(server.baseUrl).countTokens("Hallo")).resolves.toBeNull();
  });

  it("reads the true context length", async () => {
    server = await startFakeKobold({
      "GET /api/extra/true_max_context_length": (_, response) => {
        response.writeHead(200).end("16384");
      },
    });
    await expect(createKoboldClient(server.baseUrl).fetchTrueContextLength()).resolves.toBe(16_384);
  });

  it("fails a streamed request with its status and leaves the rest to the reader", async () => {
    server = await startFakeKobold({ "POST /v1/chat/completions": json(500, { error: "oom" }) });
    const client = createKoboldClient(server.baseUrl);
    await expect(
      client.postStreamedCompletion({ messages: [] }, new AbortController().signal),
    ).rejects.toThrow(/^API Error \(500\)$/);
  });
});

describe("context length answers", () => {
  it.each([
    ['{"value":16384}', 16_384],
    ['{"result":"8192"}', 8_192],
    ['{"max_context_length":4096.4}', 4_096],
    ["16384", 16_384],
    ["1024", null],
    ["viel", null],
    ['{"value":null}', null],
  ])("%s gives %j", (body, length) => {
    expect(readContextLength(body)).toBe(length);
  });
});

describe("waiting for the server to stop", () => {
  it("probes at once and every 300 ms until the server is down", async () => {
    vi.useFakeTimers();
    const client = createKoboldClient("http://127.0.0.1:1");
    const probe = vi.spyOn(client, "isServerUp");
    probe.mockResolvedValueOnce(true).mockResolvedValueOnce(true).mockResolvedValue(false);
    const stopped = client.waitForServerStop();
    await vi.advanceTimersByTimeAsync(600);
    await expect(stopped).resolves.toBe(true);
    expect(probe).toHaveBeenCalledTimes(3);
  });

  it("gives up after the limit with the server still answering", async () => {
    vi.useFakeTimers();
    const client = createKoboldClient("http://127.0.0.1:1");
    vi.spyOn(client, "isServerUp").mockResolvedValue(true);
    const stopped = client.waitForServerStop(12_000);
    await vi.advanceTimersByTimeAsync(12_000);
    await expect(stopped).resolves.toBe(false);
  });
});
