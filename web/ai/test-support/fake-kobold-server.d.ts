// The test's view of the KoboldCpp stand-in (fake-kobold-server.js).

export interface LoggedRequest {
  method: string;
  path: string;
  body: string;
}

/** The part of Node's server response that routes use. */
export interface FakeResponse {
  writeHead(status: number, headers?: Record<string, string>): FakeResponse;
  write(chunk: string): boolean;
  end(chunk?: string): void;
}

export type Route = (request: LoggedRequest, response: FakeResponse) => void | Promise<void>;

export interface FakeKoboldServer {
  baseUrl: string;
  requests: LoggedRequest[];
  close(): Promise<void>;
}

export function startFakeKobold(routes: Record<string, Route>): Promise<FakeKoboldServer>;

/** Answers with this status and JSON value. */
export function json(status: number, value: unknown): Route;
