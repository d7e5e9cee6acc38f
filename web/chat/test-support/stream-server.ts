/// <reference types="node" />
// A KoboldCpp stand-in for chat turns on a random loopback port: it answers chat completions
// with scripted OpenAI-style event streams, counts tokens, and keeps every request body.
import { createServer, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";

export interface StreamedAnswer {
  pieces: string[];
  finishReason?: string;
  completionTokens?: number;
  /** The answer starts only once this resolves. */
  gate?: Promise<void>;
  /** After the pieces the stream stays open until the client goes away. */
  holdOpen?: boolean;
}

export type CompletionAnswer = StreamedAnswer | { status: number };

export interface StreamServer {
  baseUrl: string;
  /** The parsed bodies of the chat completions asked for, in order. */
  completions: Record<string, unknown>[];
  /** Queues the answer to the next chat completion. */
  answer(...answers: CompletionAnswer[]): void;
  close(): Promise<void>;
}

function event(response: ServerResponse, value: unknown) {
  response.write(`data: ${JSON.stringify(value)}\n\n`);
}

async function stream(response: ServerResponse, answer: StreamedAnswer) {
  await answer.gate;
  response.writeHead(200, { "Content-Type": "text/event-stream" });
  for (const content of answer.pieces) event(response, { choices: [{ delta: { content } }] });
  if (answer.holdOpen) return;
  event(response, {
    choices: [{ delta: {}, finish_reason: answer.finishReason ?? "stop" }],
    ...(answer.completionTokens === undefined
      ? {}
      : { usage: { completion_tokens: answer.completionTokens } }),
  });
  response.end("data: [DONE]\n\n");
}

export async function startStreamServer(): Promise<StreamServer> {
  const completions: Record<string, unknown>[] = [];
  const queue: CompletionAnswer[] = [];
  const server = createServer((request, response) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => {
      const body = Buffer.concat(chunks).toString("utf8");
      if (request.url === "/api/extra/tokencount") {
        response.writeHead(200, { "Content-Type": "application/json" });
        response.end(JSON.stringify({ value: 42 }));
        return;
      }
      if (request.url !== "/v1/chat/completions") {
        response.writeHead(404).end();
        return;
      }
      completions.push(JSON.parse(body) as Record<string, unknown>);
      const next = queue.shift() ?? { status: 500 };
      if ("status" in next) response.writeHead(next.status).end();
      else void stream(response, next);
    });
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return {
    baseUrl: `http://127.0.0.1:${port}`,
    completions,
    answer: (...answers) => queue.push(...answers),
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => {
          resolve();
        });
      }),
  };
}
