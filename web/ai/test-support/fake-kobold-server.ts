/// <reference types="node" />
// A small KoboldCpp stand-in on a random loopback port: the same paths and answer formats,
// scripted per test, with a log of what it was asked and whether a client went away early.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";

export interface LoggedRequest {
  method: string;
  path: string;
  body: string;
}

export type Route = (request: LoggedRequest, response: ServerResponse) => void | Promise<void>;

export interface FakeKoboldServer {
  baseUrl: string;
  requests: LoggedRequest[];
  /** Resolves once a client closed a connection before its answer was finished. */
  clientLeft: Promise<void>;
  close(): Promise<void>;
}

function readBody(request: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => {
      resolve(Buffer.concat(chunks).toString("utf8"));
    });
    request.on("error", reject);
  });
}

export async function startFakeKobold(routes: Record<string, Route>): Promise<FakeKoboldServer> {
  const requests: LoggedRequest[] = [];
  let noteClientLeft: () => void = () => undefined;
  const clientLeft = new Promise<void>((resolve) => {
    noteClientLeft = resolve;
  });
  const server = createServer((request, response) => {
    response.on("close", () => {
      if (!response.writableFinished) noteClientLeft();
    });
    void readBody(request).then(async (body) => {
      const logged = { method: request.method ?? "", path: request.url ?? "", body };
      requests.push(logged);
      const route = routes[`${logged.method} ${logged.path}`];
      if (!route) {
        response.writeHead(404).end("not found");
        return;
      }
      await route(logged, response);
    });
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return {
    baseUrl: `http://127.0.0.1:${port}`,
    requests,
    clientLeft,
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => {
          resolve();
        });
      }),
  };
}

export function json(status: number, value: unknown): Route {
  return (_, response) => {
    response.writeHead(status, { "Content-Type": "application/json" }).end(JSON.stringify(value));
  };
}
