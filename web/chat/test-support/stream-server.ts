// The KoboldCpp stand-in of the AI control, scripted for chat turns: chat completions are
// answered with queued OpenAI-style event streams, token counts with a fixed number, and every
// completion's body is kept.
import {
  json,
  startFakeKobold,
  type FakeResponse,
  type Route,
} from "../../ai/test-support/fake-kobold-server";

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

function event(response: FakeResponse, value: unknown) {
  response.write(`data: ${JSON.stringify(value)}\n\n`);
}

async function stream(response: FakeResponse, answer: StreamedAnswer) {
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
  const completion: Route = async (request, response) => {
    completions.push(JSON.parse(request.body) as Record<string, unknown>);
    const next = queue.shift() ?? { status: 500 };
    if ("status" in next) response.writeHead(next.status).end();
    else await stream(response, next);
  };
  const server = await startFakeKobold({
    "POST /v1/chat/completions": completion,
    "POST /api/extra/tokencount": json(200, { value: 42 }),
  });
  return {
    baseUrl: server.baseUrl,
    completions,
    answer: (...answers) => queue.push(...answers),
    close: () => server.close(),
  };
}
