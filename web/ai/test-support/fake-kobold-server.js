// A small KoboldCpp stand-in on a random loopback port for the client's own tests: the same paths,
// each answer scripted by the test (odd statuses and bodies among them), and a log of what it was
// asked.
// Plain JavaScript, so Node's types stay out of the page's type program.
import { createServer } from "node:http";

function readBody(request) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    request.on("data", (chunk) => chunks.push(chunk));
    request.on("end", () => {
      resolve(Buffer.concat(chunks).toString("utf8"));
    });
    request.on("error", reject);
  });
}

export async function startFakeKobold(routes) {
  const requests = [];
  const server = createServer((request, response) => {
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
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    baseUrl: `http://127.0.0.1:${server.address().port}`,
    requests,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => {
          resolve();
        });
      }),
  };
}

export function json(status, value) {
  return (_, response) => {
    response.writeHead(status, { "Content-Type": "application/json" }).end(JSON.stringify(value));
  };
}
