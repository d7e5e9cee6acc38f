import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { every } from "../shell/clock";
import { BASE_STRINGS_DE } from "../shell/i18n";
import { INITIAL_SYSTEM_INFO, type SystemInfo } from "./system-figures";
import {
  createServerFixture,
  settle,
  SYSTEM_INFO,
  type ServerFixture,
} from "./test-support/server-control-fixture";

let fixture: ServerFixture;

beforeEach(() => {
  vi.useFakeTimers({ now: 100_000 });
  fixture = createServerFixture();
});
afterEach(() => {
  fixture.ai.dispose();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

function versionProbes() {
  return fixture.http.requested.filter((path) => path === "/api/extra/version").length;
}

describe("the health poll", () => {
  it("turns a loading server ready once it answers, with its model and context", async () => {
    const { ai, control, http } = fixture;
    ai.koboldStatus.value = "loading";
    await control.pollHealth();
    expect(ai.koboldStatus.value).toBe("loading");
    expect(ai.systemInfo.value).toEqual(SYSTEM_INFO);

    http.up = true;
    await control.pollHealth();
    await settle();
    expect(ai.koboldStatus.value).toBe("ready");
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysReady);
    expect(ai.loadedModel.loadedModelName.value).toBe("mira.gguf");
    expect(ai.trueContextLength.value).toBe(16_384);
  });

  it("takes up a server started elsewhere and loses it when it goes silent", async () => {
    const { ai, control, http } = fixture;
    const namesWhenReady: string[] = [];
    const stopWatching = ai.koboldStatus.subscribe((status) => {
      if (status === "ready") namesWhenReady.push(ai.loadedModel.loadedModelName.peek());
    });
    http.up = true;
    await control.pollHealth();
    stopWatching();
    expect(ai.koboldStatus.value).toBe("ready");
    // "Ready" never shows without the model's name.
    expect(namesWhenReady).toEqual(["mira.gguf"]);

    http.up = false;
    await control.pollHealth();
    expect(ai.koboldStatus.value).toBe("stopped");
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysLost);
    expect(ai.loadedModel.loadedModelName.value).toBe("Kein Modell");
    expect(ai.trueContextLength.value).toBe(0);
  });

  it("only refreshes the figures while a generation runs, so a busy server is never lost", async () => {
    const { ai, control } = fixture;
    ai.koboldStatus.value = "ready";
    ai.session.isGenerating.value = true;
    await control.pollHealth();
    expect(versionProbes()).toBe(0);
    expect(ai.systemInfo.value).toEqual(SYSTEM_INFO);
    expect(ai.koboldStatus.value).toBe("ready");

    ai.session.isGenerating.value = false;
    await control.pollHealth();
    expect(ai.koboldStatus.value).toBe("stopped");
  });

  it("never reports a server ready while a stop runs", async () => {
    const { ai, control, http } = fixture;
    http.up = true;
    ai.koboldStatus.value = "stopping";
    control.koboldStopInProgress.value = true;
    await control.pollHealth();
    expect(ai.koboldStatus.value).toBe("stopping");
    expect(fixture.http.requested).not.toContain("/api/v1/model");
  });

  it("hands the views a reading only when its figures changed", async () => {
    const { ai, control, commands } = fixture;
    let reading: SystemInfo = SYSTEM_INFO;
    // Every answer of the host is an object of its own, as the channel decodes it.
    commands.answers.getSystemInfo = () => Promise.resolve(structuredClone(reading));
    const shown: SystemInfo[] = [];
    const stopWatching = ai.systemInfo.subscribe((info) => shown.push(info));
    await control.pollHealth();
    await control.pollHealth();
    reading = { ...SYSTEM_INFO, ram_used: SYSTEM_INFO.ram_used + 1 };
    await control.pollHealth();
    await control.pollHealth();
    stopWatching();
    expect(shown).toEqual([INITIAL_SYSTEM_INFO, SYSTEM_INFO, reading]);
  });

  it("keeps the last figures when the system information fails", async () => {
    const { ai, control, commands } = fixture;
    commands.answers.getSystemInfo = () => Promise.reject(new Error("kaputt"));
    await control.pollHealth();
    expect(ai.systemInfo.value).toEqual(INITIAL_SYSTEM_INFO);
  });

  it("skips every tick while a round is still under way, and runs again after it", async () => {
    const { control, commands } = fixture;
    let finishSystemInfo: () => void = () => undefined;
    commands.answers.getSystemInfo = () =>
      new Promise((resolve) => {
        finishSystemInfo = () => {
          resolve(SYSTEM_INFO);
        };
      });
    const stopTicks = every(2_000, () => void control.pollHealth());
    void control.pollHealth();
    await vi.advanceTimersByTimeAsync(7_000);
    const rounds = () => commands.calls.filter((call) => call.name === "getSystemInfo").length;
    expect(rounds()).toBe(1);
    expect(control.healthPollRunning.value).toBe(true);

    commands.answers.getSystemInfo = () => Promise.resolve(SYSTEM_INFO);
    finishSystemInfo();
    await vi.advanceTimersByTimeAsync(1_000);
    expect(control.healthPollRunning.value).toBe(false);
    expect(rounds()).toBe(2);
    stopTicks();
  });

  it("gives up on a version probe after 1,500 ms", async () => {
    const { ai, control, http } = fixture;
    http.up = true;
    http.delayMs = 10_000;
    ai.koboldStatus.value = "ready";
    const round = control.pollHealth();
    await vi.advanceTimersByTimeAsync(1_499);
    expect(ai.koboldStatus.value).toBe("ready");
    await vi.advanceTimersByTimeAsync(1);
    await round;
    expect(ai.koboldStatus.value).toBe("stopped");
  });
});

describe("the helper servers' probes", () => {
  it.each([
    { body: " Ready\n", online: true },
    { body: "server is READY", online: true },
    { body: "starting", online: false },
  ])("calls the speech server online for the answer $body: $online", async ({ body, online }) => {
    fixture.http.speechBody = body;
    await fixture.control.pollHealth();
    await settle();
    expect(fixture.control.ttsOnline.value).toBe(online);
  });

  it("counts the picture server offline when it does not answer", async () => {
    fixture.control.comfyOnline.value = true;
    await fixture.control.pollHealth();
    await settle();
    expect(fixture.control.comfyOnline.value).toBe(false);
  });

  it("asks no server that is not allowed, and asks no speech server while speech plays", async () => {
    const { control, http, helperServers } = fixture;
    helperServers.isServiceAllowed = () => false;
    control.ttsOnline.value = true;
    await control.pollHealth();
    expect(control.ttsOnline.value).toBe(false);
    expect(http.requested).not.toContain("/system_stats");
    expect(http.requested).not.toContain("/api/ready");

    helperServers.isServiceAllowed = () => true;
    helperServers.speechIdle = () => false;
    await control.pollHealth();
    expect(http.requested).not.toContain("/api/ready");
  });
});
