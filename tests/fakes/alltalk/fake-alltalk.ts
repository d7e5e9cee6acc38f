// A stand-in for the AllTalk speech server as ZANTO uses it: "/api/ready", the whole-text
// generation that names a WAV file, the files themselves and the streamed generation, which
// sends the WAV head first and then the samples in chunks. Tests script answers per endpoint.
import type http from "node:http";
import {
  startScriptedServer,
  type LoggedRequest,
  type ScriptedServer,
  type ServerOptions,
} from "../http/scripted-server";
import { GARBAGE_AUDIO, LONG_WAV, SECOND_WAV, SHORT_WAV, silence, wavHeader } from "./wav";

export type FakeAudioKind = "short" | "second" | "long" | "garbage";

export interface FakeAllTalk extends ScriptedServer {
  /** What "/audio/{name}" serves for the next generated files. */
  audioKind: FakeAudioKind;
  /** The whole-text generations as their form fields, in order. */
  generations(): URLSearchParams[];
  /** The streamed sentences as their query fields, in order. */
  streamedSentences(): URLSearchParams[];
}

const AUDIO: Record<FakeAudioKind, Buffer> = {
  short: SHORT_WAV,
  second: SECOND_WAV,
  long: LONG_WAV,
  garbage: GARBAGE_AUDIO,
};
const STREAM_CHUNKS = 4;

function streamSentence(response: http.ServerResponse): void {
  const samples = silence(300);
  response.writeHead(200, { "Content-Type": "audio/wav" });
  response.write(wavHeader(samples.length));
  const size = Math.ceil(samples.length / STREAM_CHUNKS);
  let offset = 0;
  const next = () => {
    if (offset >= samples.length) {
      response.end();
      return;
    }
    response.write(samples.subarray(offset, offset + size));
    offset += size;
    setTimeout(next, 20);
  };
  next();
}

export async function startFakeAllTalk(options: ServerOptions = {}): Promise<FakeAllTalk> {
  let fake: FakeAllTalk | null = null;
  const handle = (request: LoggedRequest, response: http.ServerResponse) => {
    if (request.path === "/api/ready") {
      response.writeHead(200, { "Content-Type": "text/plain" }).end("Ready");
    } else if (request.path === "/api/tts-generate" && request.method === "POST") {
      const form = new URLSearchParams(request.body.toString("utf8"));
      const name = `${form.get("output_file_name") ?? "out"}.wav`;
      response.writeHead(200, { "Content-Type": "application/json" }).end(
        JSON.stringify({
          status: "generate-success",
          output_file_path: `/outputs/${name}`,
          output_file_url: `/audio/${fake?.audioKind ?? "short"}/${name}`,
          output_cache_url: `/audiocache/${name}`,
        }),
      );
    } else if (request.path.startsWith("/audio/")) {
      const kind = request.path.split("/")[2] as FakeAudioKind;
      const audio = Object.hasOwn(AUDIO, kind) ? AUDIO[kind] : SHORT_WAV;
      response.writeHead(200, { "Content-Type": "audio/wav" }).end(audio);
    } else if (request.path === "/api/tts-generate-streaming") {
      streamSentence(response);
    } else {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
  };
  const server = await startScriptedServer(handle, options);
  const resetServer = server.reset.bind(server);
  const audioKind: FakeAudioKind = "short";
  const created: FakeAllTalk = Object.assign(server, {
    audioKind,
    generations: () =>
      server.log
        .filter((request) => request.path === "/api/tts-generate")
        .map((request) => new URLSearchParams(request.body.toString("utf8"))),
    streamedSentences: () =>
      server.log
        .filter((request) => request.path === "/api/tts-generate-streaming")
        .map((request) => request.query),
  });
  created.reset = () => {
    resetServer();
    created.audioKind = "short";
  };
  fake = created;
  return created;
}
