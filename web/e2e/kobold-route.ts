import type { Page, Route } from "playwright-core";

// KoboldCpp as the page reaches it on its usual address, played by the browser's own routing:
// the start-up's questions answered, chat completions handed to the test, and the picture and
// speech helpers absent. One stand-in for every browser test that needs a text AI.

const CORS = { "access-control-allow-origin": "*", "access-control-allow-headers": "*" };

/** How the stand-in behaves; every part has a default. */
export interface KoboldStandIn {
  /** The model the server reports running. */
  readonly model?: string;
  /** While this answers false, nothing listens on the address. */
  readonly up?: () => boolean;
  /** Sees the path of every request, before it is answered or refused. */
  readonly seen?: (path: string) => void;
  /** Answers a chat completion; what it leaves unanswered waits until the test answers it. */
  readonly completion?: (route: Route) => Promise<void> | void;
}

/** The body of a streamed reply in `pieces`, the last marked finished when `finished`. */
export function streamBody(pieces: readonly string[], finished = false): string {
  const events = pieces.map((content, index) => {
    const choice =
      finished && index === pieces.length - 1
        ? { delta: { content }, finish_reason: "stop" }
        : { delta: { content } };
    return `data: ${JSON.stringify({ choices: [choice] })}\n\n`;
  });
  return `${events.join("")}data: [DONE]\n\n`;
}

/** Answers `route` with a reply streamed in `pieces`. */
export const fulfillStream = (route: Route, pieces: readonly string[], finished = false) =>
  route.fulfill({
    status: 200,
    headers: { ...CORS, "content-type": "text/event-stream" },
    body: streamBody(pieces, finished),
  });

/** Answers `route` with `value` as JSON. */
export const fulfillJson = (route: Route, value: unknown) =>
  route.fulfill({
    status: 200,
    headers: { ...CORS, "content-type": "application/json" },
    body: JSON.stringify(value),
  });

export async function routeKobold(page: Page, standIn: KoboldStandIn = {}): Promise<void> {
  const { model = "koboldcpp/magnum-v4-12b-Q4_K_M", up = () => true, seen, completion } = standIn;
  const answers: Record<string, unknown> = {
    "/api/extra/version": { result: "KoboldCpp", version: "1.98.1" },
    "/api/v1/model": { result: model },
    "/api/extra/true_max_context_length": { value: 8192 },
  };
  await page.route("http://localhost:5001/**", async (route) => {
    const request = route.request();
    const path = new URL(request.url()).pathname;
    seen?.(path);
    if (!up()) return route.abort("connectionrefused");
    if (request.method() === "OPTIONS") return route.fulfill({ status: 204, headers: CORS });
    if (path === "/v1/chat/completions") return completion?.(route);
    return fulfillJson(route, answers[path] ?? {});
  });
  await page.route(/^http:\/\/127\.0\.0\.1:(8188|7851)\//, (route) =>
    route.abort("connectionrefused"),
  );
}
