// Spoken theater turns over real HTTP: the compiled KoboldCpp stand-in on its port and the
// AllTalk stand-in. A spoken turn holds the next turn's request back until its audio has played.
// Audio is played by a stand-in element that downloads the whole file.
import { signal } from "@preact/signals";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createKoboldClient, type KoboldClient } from "../../web/ai";
import { BASE_STRINGS_DE } from "../../web/shell/i18n";
import {
  createSpeechChannel,
  DEFAULT_TTS_SETTINGS,
  EXTERNAL_SERVICE_STRINGS,
  type SpeechAudio,
} from "../../web/tools";
import { createEngineHarness } from "../../web/tools/theater/theater-engine-fixture";
import { stagedSession } from "../../web/tools/theater/theater-fixture";
import { startFakeAllTalk, type FakeAllTalk } from "../fakes/alltalk/fake-alltalk";
import { startFakeKoboldServer, type FakeKoboldServer } from "./harness/fake-kobold";
import { FAKE_KOBOLD_URL, queueReplies } from "./harness/fake-kobold-http";

let allTalk: FakeAllTalk;
let kobold: FakeKoboldServer;
let folder: string;

beforeAll(async () => {
  folder = mkdtempSync(join(tmpdir(), "zanto-theater-"));
  [allTalk, kobold] = await Promise.all([startFakeAllTalk(), startFakeKoboldServer(folder)]);
});
afterAll(async () => {
  await Promise.all([allTalk.close(), kobold.stop()]);
  rmSync(folder, { recursive: true, force: true });
});

/** Plays by downloading the whole file; "ended" follows the last byte. */
class DownloadingAudio implements SpeechAudio {
  private readonly listeners = new Map<string, (() => void)[]>();
  constructor(
    private readonly url: string,
    private readonly events: string[],
  ) {}
  async play(): Promise<void> {
    const response = await fetch(this.url);
    await response.arrayBuffer();
    this.fire("playing");
    setTimeout(() => {
      this.events.push("audio ended");
      this.fire("ended");
    }, 0);
  }
  pause(): void {}
  removeAttribute(): void {}
  load(): void {}
  addEventListener(type: string, listener: () => void): void {
    this.listeners.set(type, [...(this.listeners.get(type) ?? []), listener]);
  }
  private fire(type: string): void {
    for (const listener of this.listeners.get(type) ?? []) listener();
  }
}

describe("spoken turns against the AllTalk stand-in", () => {
  it("sends the next turn's request only after the last turn's audio has played", async () => {
    const client = createKoboldClient(FAKE_KOBOLD_URL);
    const events: string[] = [];
    const speech = createSpeechChannel({
      settings: signal({ ...DEFAULT_TTS_SETTINGS, url: allTalk.url }),
      lang: signal("de"),
      strings: signal(BASE_STRINGS_DE),
      serviceStrings: signal(EXTERNAL_SERVICE_STRINGS.de),
      policy: { confirmExternalService: () => Promise.resolve(true) },
      reportTtsOnline: () => undefined,
      characterFor: () => undefined,
      isFreeChat: () => false,
      createAudio: (url) => new DownloadingAudio(url, events),
    });
    const logged: KoboldClient = {
      ...client,
      postStreamedCompletion: (body, abort) => {
        events.push("request");
        return client.postStreamedCompletion(body, abort);
      },
    };
    await queueReplies(
      { text: '<ZANTO_TURN>Anna ruft: "Wer da?"</ZANTO_TURN>' },
      { text: '<ZANTO_TURN>Ben antwortet: "Nur ich."</ZANTO_TURN>' },
    );
    const session = stagedSession({
      ttsEnabled: true,
      autoPlay: true,
      maxAutoTurns: 2,
      delayMs: 0,
    });
    const harness = createEngineHarness(session, [], {
      client: logged,
      speech,
    });
    const token = harness.engine.beginOperation();
    await harness.engine.runTheaterTurn(session.id, token);
    await harness.engine.runTheaterTurn(session.id, token);
    expect(events).toEqual(["request", "audio ended", "request", "audio ended"]);
    expect(allTalk.generations().map((form) => form.get("text_input"))).toEqual([
      "Wer da?",
      "Nur ich.",
    ]);
    expect(harness.stored().messages).toHaveLength(2);
  });
});
