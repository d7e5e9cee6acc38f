// A stand-in for the ComfyUI picture server as ZANTO uses it: queueing a workflow, the history
// that names the finished picture after a set number of polls, the picture itself, and the
// memory release, interrupt and queue deletion, which only get logged.
import type http from "node:http";
import {
  startScriptedServer,
  type LoggedRequest,
  type ScriptedServer,
  type ServerOptions,
} from "../http/scripted-server";

export interface FakeComfyUi extends ScriptedServer {
  /** Empty history answers before the picture is named (0: the first poll finds it). */
  pendingPolls: number;
  /** What "/view" serves, with its content type. */
  picture: { type: string; bytes: Buffer };
  /** The workflows queued, in order. */
  workflows(): unknown[];
}

/** A 1×1 PNG. */
export const TINY_PNG = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==",
  "base64",
);

const PROMPT_ID = "fake-prompt-1";

function json(response: http.ServerResponse, value: unknown): void {
  response.writeHead(200, { "Content-Type": "application/json" }).end(JSON.stringify(value));
}

export async function startFakeComfyUi(options: ServerOptions = {}): Promise<FakeComfyUi> {
  let fake: FakeComfyUi | null = null;
  let polls = 0;
  const handle = (request: LoggedRequest, response: http.ServerResponse) => {
    const settings = fake;
    if (settings === null) return;
    if (request.path === "/system_stats") {
      json(response, { system: { os: "fake" }, devices: [] });
    } else if (request.path === "/prompt" && request.method === "POST") {
      polls = 0;
      json(response, { prompt_id: PROMPT_ID, number: 1, node_errors: {} });
    } else if (request.path.startsWith("/history/")) {
      polls += 1;
      const id = decodeURIComponent(request.path.slice("/history/".length));
      if (polls <= settings.pendingPolls) {
        json(response, {});
      } else {
        json(response, {
          [id]: {
            status: { status_str: "success", completed: true },
            outputs: { "9": { images: [{ filename: "ZANTO_00001_.png", type: "output" }] } },
          },
        });
      }
    } else if (request.path === "/view") {
      response.writeHead(200, {
        "Content-Type": settings.picture.type,
        "Content-Length": String(settings.picture.bytes.length),
      });
      response.end(settings.picture.bytes);
    } else if (["/free", "/interrupt", "/queue"].includes(request.path)) {
      response.writeHead(200).end();
    } else {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
  };
  const server = await startScriptedServer(handle, options);
  const resetServer = server.reset.bind(server);
  const defaults = () => ({ pendingPolls: 0, picture: { type: "image/png", bytes: TINY_PNG } });
  const created: FakeComfyUi = Object.assign(server, {
    ...defaults(),
    workflows: () =>
      server.log
        .filter((request) => request.path === "/prompt")
        .map(
          (request) => (JSON.parse(request.body.toString("utf8")) as { prompt: unknown }).prompt,
        ),
  });
  created.reset = () => {
    resetServer();
    polls = 0;
    Object.assign(created, defaults());
  };
  fake = created;
  return created;
}
