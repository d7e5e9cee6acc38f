// @vitest-environment node
import { effect } from "@preact/signals";
import { afterEach, describe, expect, it } from "vitest";
import { nextTask } from "../shell/next-task";
import {
  createGenerationSession,
  type GenerationSession,
  type GenerationSessionHooks,
} from "./generation-session";
import { readCompletionStream } from "./stream-reader";
import { bytesOf, chunkedResponse, deltaEvent, splitBytes } from "./test-support/responses";

let session: GenerationSession;

function openSession(hooks: Partial<GenerationSessionHooks> = {}) {
  session = createGenerationSession({ countTokens: () => Promise.resolve(null), ...hooks });
  session.isGenerating.value = true;
  session.beginGeneration("Mira", 500);
  return session;
}

afterEach(() => {
  session.endGeneration();
});

async function read(body: string, contentType: string | null = "text/event-stream") {
  return readCompletionStream(
    chunkedResponse([bytesOf(body)], contentType),
    openSession().streamTarget,
  );
}

describe("reading a streamed completion", () => {
  const stream =
    ": keep-alive\r\n" +
    "event: message\r\n" +
    deltaEvent("Grüße, ").replaceAll("\n", "\r\n") +
    deltaEvent("Reisende 🌙!") +
    "data: [DONE]\n\n";

  it.each([1, 2, 3, 5, 64, 4096])(
    "gives the same text when cut into %i-byte chunks",
    async (size) => {
      const text = await readCompletionStream(
        chunkedResponse(splitBytes(stream, size)),
        openSession().streamTarget,
      );
      expect(text).toBe("Grüße, Reisende 🌙!");
      expect(session.streamedText.value).toBe(text);
      expect(session.streamChunkCount.value).toBe(2);
      expect(session.generatedTokenCount.value).toBe(2);
      expect(session.generationPhase.value).toBe("finishing");
    },
  );

  it("reads a line spanning thousands of chunks without re-reading what came before", async () => {
    // Re-joining the unfinished line on every chunk takes minutes here; joining it once, milliseconds.
    const long = "ß".repeat(500_000);
    const chunks = splitBytes(deltaEvent(long) + "data: [DONE]\n\n", 100);
    const text = await readCompletionStream(chunkedResponse(chunks), openSession().streamTarget);
    expect(text).toBe(long);
  });

  it("reads a last line that has no line break", async () => {
    await expect(read(deltaEvent("a") + 'data: {"choices":[{"text":"b"}]}')).resolves.toBe("ab");
  });

  it.each([
    ["an end marker", "data: [DONE]\n"],
    ["an empty data line", "data:\n"],
    ["a comment", ": ping\n"],
    ["an event name", "event: completion\n"],
    ["broken JSON", "data: {not json\n"],
    ["an empty delta beside a text", 'data: {"choices":[{"delta":{"content":""},"text":"x"}]}\n'],
    ["a whole message after text came", 'data: {"choices":[{"message":{"content":"again"}}]}\n'],
  ])("adds nothing for %s and reads on", async (_, line) => {
    await expect(read(deltaEvent("vor ") + line + deltaEvent("nach"))).resolves.toBe("vor nach");
  });

  it.each([
    ["delta.content", { delta: { content: "d" } }, "d"],
    ["text", { text: "t" }, "t"],
    ["message.content as the first text", { message: { content: "m" } }, "m"],
  ])("takes %s", async (_, choice, expected) => {
    await expect(read(`data: ${JSON.stringify({ choices: [choice] })}\n`)).resolves.toBe(expected);
  });

  it("takes the server's count from usage in mid-stream; later pieces add nothing", async () => {
    const usage =
      'data: {"choices":[{"delta":{"content":"b"}}],"usage":{"completion_tokens":41.6}}\n';
    await read(deltaEvent("a") + usage + deltaEvent("c") + deltaEvent("d"));
    expect(session.generatedTokenCount.value).toBe(42);
    expect(session.generatedTokenCountExact.value).toBe(true);
    expect(session.streamChunkCount.value).toBe(4);
  });

  it.each([
    ["the first choice's reason, trimmed", { choices: [{ finish_reason: " stop " }] }, "stop"],
    [
      "the top-level reason when the choice has none",
      { choices: [{ finish_reason: null }], finish_reason: "length" },
      "length",
    ],
    ["at most 64 characters", { finish_reason: "x".repeat(80) }, "x".repeat(64)],
    ["no blank reason", { finish_reason: "   " }, null],
  ])("records %s", async (_, event, expected) => {
    await read(deltaEvent("a") + `data: ${JSON.stringify(event)}\n`);
    expect(session.finishReason.value).toBe(expected);
  });
});

/**
 * A body that sends each of `pieces` in a task of its own, as from a network, and then fails with
 * `failure` together with its last piece, or stays open until the session's request is aborted.
 */
function openBody(pieces: readonly string[], failure?: Error): Response {
  let next = 0;
  const body = new ReadableStream<Uint8Array>({
    async pull(controller) {
      await nextTask();
      const piece = pieces[next];
      next += 1;
      if (piece !== undefined) controller.enqueue(bytesOf(deltaEvent(piece)));
      if (failure && next === pieces.length) controller.error(failure);
      if (piece !== undefined) return;
      const signal = session.generationAbortController.peek()!.signal;
      signal.throwIfAborted();
      await new Promise((_, reject) => {
        signal.addEventListener(
          "abort",
          () => {
            reject(signal.reason as Error);
          },
          { once: true },
        );
      });
    },
  });
  return new Response(body, { headers: { "Content-Type": "text/event-stream" } });
}

describe("what a window sees of a stream", () => {
  it("shows each chunk that comes in a task of its own before the next one comes", async () => {
    openSession();
    const seen: string[] = [];
    const stop = effect(() => {
      seen.push(session.streamedText.value);
    });
    const reading = readCompletionStream(
      openBody(["Die ", "Straße ", "glänzt"]),
      session.streamTarget,
    );
    while (seen.length < 4) await nextTask();
    stop();
    session.cancelGeneration();
    await expect(reading).rejects.toThrow();
    expect(seen).toEqual(["", "Die ", "Die Straße ", "Die Straße glänzt"]);
  });

  it("keeps the text read before a cancel that comes ahead of the flush", async () => {
    let lastPieceHeld: () => void = () => undefined;
    const held = new Promise<void>((resolve) => {
      lastPieceHeld = resolve;
    });
    const feed = (text: string) => {
      if (text === "Welt") lastPieceHeld();
    };
    openSession({ speech: { isStreaming: () => false, stop: () => undefined, feed } });
    const reading = readCompletionStream(openBody(["Hallo ", "Welt"]), session.streamTarget);
    await held;
    expect(session.streamedText.value).toBe("Hallo ");
    session.cancelGeneration();
    expect(session.streamedText.value).toBe("Hallo Welt");
    await expect(reading).rejects.toThrow();
    await nextTask();
    expect([session.streamedText.value, session.generationPhase.value]).toEqual([
      "Hallo Welt",
      "cancelled",
    ]);
    expect(session.streamChunkCount.value).toBe(2);
  });

  it("shows the text read before the body fails as the failure comes out", async () => {
    openSession();
    const failure = new Error("connection reset");
    const reading = readCompletionStream(
      openBody(["Hallo ", "Welt"], failure),
      session.streamTarget,
    );
    await expect(reading).rejects.toBe(failure);
    expect([session.streamedText.value, session.streamChunkCount.value]).toEqual(["Hallo Welt", 2]);
  });
});

describe("reading an answer that is not a stream", () => {
  it("reads a JSON answer whole, also with a charset, counting a token per 4 characters", async () => {
    const reply = { choices: [{ message: { content: "Ein ganzer Satz." } }] };
    await expect(read(JSON.stringify(reply), "application/json; charset=utf-8")).resolves.toBe(
      "Ein ganzer Satz.",
    );
    expect(session.generatedTokenCount.value).toBe(4);
    expect(session.streamChunkCount.value).toBe(0);
    expect(session.firstTokenAt.value).toBeGreaterThan(0);
  });

  it("keeps the server's count of a JSON answer", async () => {
    const reply = { choices: [{ text: "Hallo" }], usage: { completion_tokens: 7 } };
    await read(JSON.stringify(reply), "application/json");
    expect(session.generatedTokenCount.value).toBe(7);
  });

  it("reads a plain JSON body sent under another content type through the fallback", async () => {
    const reply = JSON.stringify({ choices: [{ message: { content: "Antwort" } }] }, null, 2);
    await expect(read(reply, "text/plain")).resolves.toBe("Antwort");
  });

  it.each([
    [
      "a body that is no JSON and no stream",
      "Internal hiccup",
      "text/plain",
      "Invalid streaming response",
    ],
    ["a JSON answer without text", '{"choices":[]}', "application/json", "Invalid AI response"],
    [
      "a fallback JSON without text",
      '{"choices":[{"message":{"content":5}}]}',
      null,
      "Invalid AI response",
    ],
    [
      "a stream that ends without any text",
      ": ping\n\ndata: [DONE]\n\n",
      "text/event-stream",
      "Empty AI response",
    ],
    ["an empty body", "", "text/event-stream", "Empty AI response"],
    [
      "a stream of empty pieces only",
      deltaEvent("") + deltaEvent(""),
      "text/event-stream",
      "Empty AI response",
    ],
  ])("fails for %s", async (_, body, contentType, message) => {
    await expect(read(body, contentType)).rejects.toThrow(message);
  });

  it("fails with the JSON reader's error for a broken JSON answer", async () => {
    await expect(read("{broken", "application/json")).rejects.toThrow(SyntaxError);
  });
});
