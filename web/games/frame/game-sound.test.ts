import { describe, expect, it } from "vitest";
import { createGameSound, GAME_SOUND_STORAGE_KEY, GAME_SOUNDS } from "./game-sound";

// A fake audio context that records what the sound builds: every node, every scheduled value.

type Call = [string, ...number[]];

class FakeParam {
  value = 0;
  readonly calls: Call[] = [];
  setValueAtTime(value: number, time: number) {
    this.calls.push(["set", value, time]);
  }
  linearRampToValueAtTime(value: number, time: number) {
    this.calls.push(["linear", value, time]);
  }
  exponentialRampToValueAtTime(value: number, time: number) {
    this.calls.push(["exponential", value, time]);
  }
}

class FakeNode {
  readonly connections: unknown[] = [];
  readonly starts: number[][] = [];
  readonly stops: number[] = [];
  readonly gain = new FakeParam();
  readonly frequency = new FakeParam();
  readonly Q = new FakeParam();
  type = "";
  buffer: unknown = null;
  constructor(readonly kind: string) {}
  connect(node: unknown) {
    this.connections.push(node);
    return node;
  }
  start(...args: number[]) {
    this.starts.push(args);
  }
  stop(time: number) {
    this.stops.push(time);
  }
}

class FakeContext {
  state = "running";
  currentTime = 10;
  readonly sampleRate = 1000;
  readonly destination = new FakeNode("destination");
  readonly nodes: FakeNode[] = [];
  resumes = 0;
  private node(kind: string) {
    const node = new FakeNode(kind);
    this.nodes.push(node);
    return node;
  }
  createGain() {
    return this.node("gain");
  }
  createBiquadFilter() {
    return this.node("filter");
  }
  createBufferSource() {
    return this.node("source");
  }
  createOscillator() {
    return this.node("oscillator");
  }
  createBuffer(_channels: number, length: number) {
    const data = new Float32Array(length);
    return { length, getChannelData: () => data };
  }
  resume() {
    this.resumes += 1;
    return Promise.reject(new Error("refused"));
  }
  /** The nodes of one kind made after the master gain. */
  voices(kind: string) {
    return this.nodes.slice(1).filter((node) => node.kind === kind);
  }
}

function setup(options: { stored?: string | null; random?: number } = {}) {
  const contexts: FakeContext[] = [];
  const store = new Map<string, string>();
  if (options.stored != null) store.set(GAME_SOUND_STORAGE_KEY, options.stored);
  const sound = createGameSound({
    createContext: () => {
      const context = new FakeContext();
      contexts.push(context);
      return context as unknown as AudioContext;
    },
    storage: () =>
      ({
        getItem: (key: string) => store.get(key) ?? null,
        setItem: (key: string, value: string) => store.set(key, value),
      }) as unknown as Storage,
    random: () => options.random ?? 0.5,
  });
  return { sound, contexts, store, context: () => contexts[0]! };
}

describe("playGameSound", () => {
  it("creates no audio context while switched off, and plays at full level once on again", () => {
    const { sound, contexts } = setup({ stored: "off" });
    expect(sound.loadGameSoundSetting()).toBe(false);
    sound.playGameSound("card");
    expect(contexts).toHaveLength(0);
    sound.setGameSoundEnabled(true);
    sound.playGameSound("card");
    expect(contexts).toHaveLength(1);
    const master = contexts[0]!.nodes[0]!;
    expect(master.gain.value).toBe(1);
    expect(master.connections).toEqual([contexts[0]!.destination]);
  });

  it("plays one kind once within 35 ms and two kinds at the same moment both", () => {
    const { sound, context } = setup();
    sound.playGameSound("card");
    context().currentTime += 0.02;
    sound.playGameSound("card");
    expect(context().voices("oscillator")).toHaveLength(1);
    sound.playGameSound("flag");
    expect(context().voices("oscillator")).toHaveLength(2);
    context().currentTime += 0.035;
    sound.playGameSound("card");
    expect(context().voices("oscillator")).toHaveLength(3);
  });

  it("builds a noise band and a falling tone from the kind's five numbers", () => {
    // With a random draw of 0.5 the variation is exactly 1.
    const { sound, context } = setup({ random: 0.5 });
    sound.playGameSound("drop");
    const { length, filter, noise, tone, body } = GAME_SOUNDS.drop;
    const t = 10.003;
    const end = t + length;
    const [noiseGain, toneGain] = context().voices("gain");
    const [band] = context().voices("filter");
    const [source] = context().voices("source");
    const [oscillator] = context().voices("oscillator");
    expect(band!.type).toBe("bandpass");
    expect(band!.frequency.value).toBe(filter);
    expect(band!.Q.value).toBe(0.65);
    expect(noiseGain!.gain.calls).toEqual([
      ["set", 0.0001, t],
      ["linear", noise, t + 0.004],
      ["exponential", 0.0001, end],
    ]);
    expect(source!.starts).toEqual([[t, 0.12, length]]);
    expect(source!.stops).toEqual([end]);
    expect(oscillator!.type).toBe("sine");
    expect(oscillator!.frequency.calls).toEqual([
      ["set", tone * 1.13, t],
      ["exponential", tone, end],
    ]);
    expect(toneGain!.gain.calls).toEqual([
      ["set", 0.0001, t],
      ["linear", body, t + 0.006],
      ["exponential", 0.0001, end],
    ]);
    expect(toneGain!.connections).toEqual([context().nodes[0]]);
    // One noise buffer of 0.55 s, shared by every sound.
    expect((source!.buffer as { length: number }).length).toBe(550);
  });

  it("asks a suspended context to resume, ignores the refusal and still plays", async () => {
    const { sound, context } = setup();
    sound.playGameSound("start");
    context().state = "suspended";
    context().currentTime += 1;
    sound.playGameSound("start");
    await Promise.resolve();
    expect(context().resumes).toBe(1);
    expect(context().voices("oscillator")).toHaveLength(2);
  });

  it("plays nothing for an unknown kind and survives a failing audio interface", () => {
    const broken = createGameSound({
      createContext: () => {
        throw new Error("no audio");
      },
      storage: () => null,
      random: Math.random,
    });
    expect(() => {
      broken.playGameSound("card");
    }).not.toThrow();
    const { sound, contexts } = setup();
    sound.playGameSound("boom");
    expect(contexts).toHaveLength(0);
  });
});

describe("the sound switch", () => {
  it.each([
    ["off", false],
    ["on", true],
    ["OFF", true],
    [null, true],
  ])("a stored %s means %s", (stored, expected) => {
    expect(setup({ stored }).sound.loadGameSoundSetting()).toBe(expected);
  });

  it("stores the switch, and mutes the master gain of a running context", () => {
    const { sound, store, context } = setup();
    sound.playGameSound("card");
    sound.setGameSoundEnabled(false);
    expect(store.get(GAME_SOUND_STORAGE_KEY)).toBe("off");
    expect(context().nodes[0]!.gain.calls.at(-1)).toEqual(["set", 0, 10]);
  });

  it("keeps the switch in memory when the local storage fails", () => {
    const sound = createGameSound({
      createContext: () => null,
      storage: () => {
        throw new Error("denied");
      },
      random: Math.random,
    });
    sound.setGameSoundEnabled(false);
    expect(sound.loadGameSoundSetting()).toBe(false);
  });
});
