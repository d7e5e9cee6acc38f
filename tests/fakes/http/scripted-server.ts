// A small HTTP(S) server for tests that stands in for an outside service: it answers CORS
// preflights, logs every request with its raw body, and lets a test script the next answers of
// an endpoint (status, body, type, delay, hold, stall, drop) before falling back to the
// service's own behaviour.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import http from "node:http";
import https from "node:https";
import type { AddressInfo, Socket } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

export interface LoggedRequest {
  method: string;
  /** The path with its query. */
  url: string;
  path: string;
  query: URLSearchParams;
  headers: http.IncomingHttpHeaders;
  /** The body exactly as it arrived. */
  body: Buffer;
}

/** One scripted answer; what it leaves out the endpoint's own handler decides. */
export interface EndpointScript {
  status?: number;
  body?: string | Buffer;
  type?: string;
  /** Milliseconds before the answer starts. */
  delay?: number;
  /** The answer waits until `release()`. */
  hold?: boolean;
  /** The head is sent, the body never ends. */
  stall?: boolean;
  /** The connection is cut without an answer. */
  drop?: boolean;
}

export type Handler = (
  request: LoggedRequest,
  response: http.ServerResponse,
) => void | Promise<void>;

export interface ServerOptions {
  /** 0 (any free port) unless given. */
  port?: number;
  /** HTTPS with a self-signed certificate for 127.0.0.1 and localhost. */
  tls?: boolean;
}

export interface ScriptedServer {
  readonly url: string;
  readonly log: LoggedRequest[];
  /** Queues answers for a path ("/prompt"; "/history/" matches every path under it). */
  script(path: string, ...answers: EndpointScript[]): void;
  /** Lets every held answer go on. */
  release(): void;
  /** Forgets the log, the scripts and held answers. */
  reset(): void;
  close(): Promise<void>;
}

const CORS_HEADERS = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Methods": "GET, POST, OPTIONS",
  "Access-Control-Allow-Headers": "Content-Type",
};

function selfSignedCertificate(): { key: Buffer; cert: Buffer } {
  const folder = mkdtempSync(join(tmpdir(), "zanto-fake-tls-"));
  try {
    execFileSync(
      "openssl",
      [
        "req",
        "-x509",
        "-newkey",
        "rsa:2048",
        "-nodes",
        "-days",
        "2",
        "-subj",
        "/CN=127.0.0.1",
        "-addext",
        "subjectAltName=IP:127.0.0.1,DNS:localhost",
        "-keyout",
        join(folder, "key.pem"),
        "-out",
        join(folder, "cert.pem"),
      ],
      { stdio: "ignore" },
    );
    return {
      key: readFileSync(join(folder, "key.pem")),
      cert: readFileSync(join(folder, "cert.pem")),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function readBody(request: http.IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => {
      resolve(Buffer.concat(chunks));
    });
    request.on("error", reject);
  });
}

export async function startScriptedServer(
  handler: Handler,
  options: ServerOptions = {},
): Promise<ScriptedServer> {
  const log: LoggedRequest[] = [];
  const scripts = new Map<string, EndpointScript[]>();
  let held: (() => void)[] = [];
  const sockets = new Set<Socket>();

  const scriptFor = (path: string): EndpointScript | undefined => {
    for (const [key, queue] of scripts) {
      const matches = key.endsWith("/") ? path.startsWith(key) : path === key;
      if (matches && queue.length > 0) return queue.shift();
    }
    return undefined;
  };

  const listener = async (incoming: http.IncomingMessage, response: http.ServerResponse) => {
    for (const [name, value] of Object.entries(CORS_HEADERS)) response.setHeader(name, value);
    if (incoming.method === "OPTIONS") {
      response.writeHead(204).end();
      return;
    }
    const parsed = new URL(incoming.url ?? "/", "http://fake");
    const request: LoggedRequest = {
      method: incoming.method ?? "GET",
      url: incoming.url ?? "/",
      path: parsed.pathname,
      query: parsed.searchParams,
      headers: incoming.headers,
      body: await readBody(incoming),
    };
    log.push(request);
    const script = scriptFor(request.path);
    if (script?.delay !== undefined) await new Promise((go) => setTimeout(go, script.delay));
    if (script?.hold === true) await new Promise<void>((go) => held.push(go));
    if (script?.drop === true) {
      incoming.socket.destroy();
      return;
    }
    if (script?.stall === true) {
      response.writeHead(script.status ?? 200, { "Content-Type": script.type ?? "text/plain" });
      response.write(" ");
      return;
    }
    if (script?.status !== undefined || script?.body !== undefined) {
      response.writeHead(script.status ?? 200, {
        "Content-Type": script.type ?? "application/json",
      });
      response.end(script.body ?? "");
      return;
    }
    await handler(request, response);
  };

  const onRequest = (incoming: http.IncomingMessage, response: http.ServerResponse) => {
    listener(incoming, response).catch(() => {
      response.destroy();
    });
  };
  const server = options.tls
    ? https.createServer(selfSignedCertificate(), onRequest)
    : http.createServer(onRequest);
  server.on("connection", (socket: Socket) => {
    sockets.add(socket);
    socket.on("close", () => {
      sockets.delete(socket);
    });
  });
  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port ?? 0, "127.0.0.1", resolve);
  });
  const { port } = server.address() as AddressInfo;
  const release = () => {
    const waiting = held;
    held = [];
    for (const go of waiting) go();
  };

  return {
    url: `${options.tls ? "https" : "http"}://127.0.0.1:${port}`,
    log,
    script(path, ...answers) {
      scripts.set(path, [...(scripts.get(path) ?? []), ...answers]);
    },
    release,
    reset() {
      log.length = 0;
      scripts.clear();
      release();
    },
    close() {
      release();
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) =>
        server.close(() => {
          resolve();
        }),
      );
    },
  };
}
