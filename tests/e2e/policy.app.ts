import { createServer, type Server } from "node:http";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launch, makeHome, waitFor, type AppHome, type RunningApp } from "./harness/zanto-app";
import { storeValues } from "./harness/stored-state";

let home: AppHome;
let app: RunningApp;
let imageServer: Server;
let imageRequests = 0;
let imageUrl = "";

// A 1 × 1 PNG.
const PIXEL = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",
  "base64",
);

beforeAll(async () => {
  imageServer = createServer((_request, response) => {
    imageRequests++;
    response.writeHead(200, { "content-type": "image/png" }).end(PIXEL);
  });
  await new Promise<void>((resolve) => imageServer.listen(0, "127.0.0.1", resolve));
  const address = imageServer.address();
  if (address === null || typeof address === "string") throw new Error("no port");
  imageUrl = `http://127.0.0.1:${address.port}/pixel.png`;
  home = makeHome();
  storeValues(home, { setting_security_offer_seen: "true" });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
  await new Promise((resolve) => imageServer.close(resolve));
});

function loads(source: string): Promise<boolean> {
  return app.evaluate(`new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(true);
    image.onerror = () => resolve(false);
    image.src = ${JSON.stringify(source)};
  })`);
}

describe("the page's content security policy", () => {
  it("comes with the host page as a header of twelve directives with their exact sources, and with nothing else", async () => {
    const headers = new Map<string, Record<string, string>>();
    await app.page.Network.enable();
    app.page.Network.responseReceived(({ response }) => {
      headers.set(new URL(response.url).pathname, response.headers);
    });
    // The page may still be fetching its workspaces' code in idle time when the log begins, so
    // a script can come before the reloaded page itself.
    await app.page.Page.reload();
    await waitFor(
      () => headers.has("/index.html") && [...headers.keys()].some((path) => path.endsWith(".js")),
    );

    const policy = headers.get("/index.html")?.["content-security-policy"] ?? "";
    const directives = Object.fromEntries(
      policy.split("; ").map((directive) => {
        const [name = "", ...sources] = directive.split(" ");
        return [name, sources.join(" ")];
      }),
    );
    expect(directives).toEqual({
      "base-uri": "'none'",
      "connect-src":
        "'self' ipc: http://ipc.localhost http://127.0.0.1:* http://localhost:* http://0.0.0.0:* https:",
      "default-src": "'self'",
      "font-src": "'self' data:",
      "form-action": "'none'",
      "frame-ancestors": "'none'",
      "frame-src": "'none'",
      "img-src": "'self' asset: http://asset.localhost blob: data:",
      "media-src":
        "'self' blob: data: http://127.0.0.1:* http://localhost:* http://0.0.0.0:* https:",
      "object-src": "'none'",
      "script-src": "'self'",
      "style-src": "'self' 'unsafe-inline'",
    });
    const script = [...headers.entries()].find(([path]) => path.endsWith(".js"));
    expect(script?.[1]["content-security-policy"]).toBeUndefined();
    await waitFor(() => app.evaluate<boolean>("document.readyState === 'complete'"));
  });

  it("keeps a script element inserted at run time from running", async () => {
    // An allowed inline script runs as it is inserted; a refused one is reported to the page.
    const outcome = await app.evaluate<{
      ran: boolean;
      refused: string;
    }>(`new Promise((resolve) => {
      window.__inlineRan = false;
      document.addEventListener('securitypolicyviolation', (event) => {
        resolve({ ran: window.__inlineRan, refused: event.effectiveDirective });
      }, { once: true });
      const script = document.createElement('script');
      script.textContent = 'window.__inlineRan = true';
      document.body.append(script);
      if (window.__inlineRan) resolve({ ran: true, refused: '' });
    })`);
    expect(outcome).toEqual({ ran: false, refused: "script-src-elem" });
  });

  it("blocks a picture from a loopback HTTP server and shows one from a data: address", async () => {
    expect(await loads(imageUrl)).toBe(false);
    expect(imageRequests).toBe(0);
    expect(await loads(`data:image/png;base64,${PIXEL.toString("base64")}`)).toBe(true);
  });
});
