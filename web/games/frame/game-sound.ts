// The games' short synthesised sounds: a band of noise and a falling sine tone per sound, made
// on the web view's audio interface. The sound never fails a game: whatever the audio interface
// or the local storage refuses, the game goes on silently.

export interface GameSoundShape {
  /** Seconds. */
  readonly length: number;
  /** Centre of the noise band, Hz. */
  readonly filter: number;
  /** Peak gain of the noise voice. */
  readonly noise: number;
  /** End frequency of the tone voice, Hz. */
  readonly tone: number;
  /** Peak gain of the tone voice. */
  readonly body: number;
}

const shape = (length: number, filter: number, noise: number, tone: number, body: number) =>
  ({ length, filter, noise, tone, body }) satisfies GameSoundShape;

export const GAME_SOUNDS = {
  card: shape(0.065, 1850, 0.035, 220, 0.009),
  match: shape(0.12, 1400, 0.047, 255, 0.016),
  mismatch: shape(0.075, 850, 0.03, 150, 0.01),
  reveal: shape(0.085, 1250, 0.038, 180, 0.009),
  flag: shape(0.065, 2050, 0.036, 250, 0.008),
  slide: shape(0.085, 1050, 0.027, 145, 0.009),
  merge: shape(0.12, 1150, 0.047, 210, 0.017),
  switch: shape(0.075, 1700, 0.032, 210, 0.009),
  move: shape(0.045, 1450, 0.02, 180, 0.006),
  drop: shape(0.17, 800, 0.065, 105, 0.034),
  lock: shape(0.105, 940, 0.043, 135, 0.018),
  line: shape(0.14, 1350, 0.055, 230, 0.017),
  win: shape(0.16, 1450, 0.05, 260, 0.019),
  lose: shape(0.17, 600, 0.052, 105, 0.026),
  start: shape(0.1, 1300, 0.034, 210, 0.01),
  pause: shape(0.07, 1000, 0.025, 180, 0.007),
} as const;

export type GameSoundKind = keyof typeof GAME_SOUNDS;

/** Plays one sound of a kind; every game gets this as its sound output. */
export type PlayGameSound = (kind: GameSoundKind) => void;

export const GAME_SOUND_STORAGE_KEY = "zanto_waiting_game_sound";

const NOISE_SECONDS = 0.55;
const SAME_KIND_GAP_SECONDS = 0.035;
const SILENCE = 0.0001;
const START_DELAY = 0.003;
const NOISE_ATTACK = 0.004;
const TONE_ATTACK = 0.006;
const NOISE_Q = 0.65;
const TONE_SWEEP = 1.13;
const MAX_NOISE_OFFSET = 0.24;

export interface GameSoundPlatform {
  /** A new audio context, or null when the web view offers none. */
  createContext(): AudioContext | null;
  /** The local storage; it may be missing or throw. */
  storage(): Storage | null;
  random(): number;
}

export type GameSound = ReturnType<typeof createGameSound>;

const ignore = () => undefined;

function isKind(kind: string): kind is GameSoundKind {
  return Object.hasOwn(GAME_SOUNDS, kind);
}

export function createGameSound(platform: GameSoundPlatform) {
  let enabled = true;
  let context: AudioContext | null = null;
  let master: GainNode | null = null;
  let noiseBuffer: AudioBuffer | null = null;
  const lastPlayed = new Map<GameSoundKind, number>();

  function applyLevel() {
    if (!master || !context) return;
    master.gain.setValueAtTime(enabled ? 1 : 0, context.currentTime);
  }

  function openContext(): AudioContext | null {
    if (context && context.state !== "closed") return context;
    const created = platform.createContext();
    if (!created) return null;
    context = created;
    lastPlayed.clear();
    master = created.createGain();
    master.gain.value = 1;
    master.connect(created.destination);
    const samples = Math.ceil(created.sampleRate * NOISE_SECONDS);
    noiseBuffer = created.createBuffer(1, samples, created.sampleRate);
    const channel = noiseBuffer.getChannelData(0);
    for (let i = 0; i < samples; i += 1) channel[i] = platform.random() * 2 - 1;
    return created;
  }

  function voices(audio: AudioContext, out: GainNode, noise: AudioBuffer, kind: GameSoundKind) {
    const sound = GAME_SOUNDS[kind];
    const now = audio.currentTime;
    if (now - (lastPlayed.get(kind) ?? -1) < SAME_KIND_GAP_SECONDS) return;
    lastPlayed.set(kind, now);
    const v = 0.96 + platform.random() * 0.08;
    const t = now + START_DELAY;
    const end = t + sound.length;

    const source = audio.createBufferSource();
    source.buffer = noise;
    const band = audio.createBiquadFilter();
    band.type = "bandpass";
    band.frequency.value = sound.filter * v;
    band.Q.value = NOISE_Q;
    const noiseGain = audio.createGain();
    noiseGain.gain.setValueAtTime(SILENCE, t);
    noiseGain.gain.linearRampToValueAtTime(sound.noise, t + NOISE_ATTACK);
    noiseGain.gain.exponentialRampToValueAtTime(SILENCE, end);
    source.connect(band);
    band.connect(noiseGain);
    noiseGain.connect(out);
    source.start(t, platform.random() * MAX_NOISE_OFFSET, sound.length);
    source.stop(end);

    const tone = audio.createOscillator();
    tone.type = "sine";
    tone.frequency.setValueAtTime(sound.tone * v * TONE_SWEEP, t);
    tone.frequency.exponentialRampToValueAtTime(sound.tone * v, end);
    const toneGain = audio.createGain();
    toneGain.gain.setValueAtTime(SILENCE, t);
    toneGain.gain.linearRampToValueAtTime(sound.body, t + TONE_ATTACK);
    toneGain.gain.exponentialRampToValueAtTime(SILENCE, end);
    tone.connect(toneGain);
    toneGain.connect(out);
    tone.start(t);
    tone.stop(end);
  }

  /** Plays one short sound and returns at once; an unknown kind plays nothing. */
  function playGameSound(kind: string): void {
    if (!enabled || !isKind(kind)) return;
    try {
      const audio = openContext();
      if (!audio || !master || !noiseBuffer) return;
      if (audio.state === "suspended") void Promise.resolve(audio.resume()).catch(ignore);
      voices(audio, master, noiseBuffer, kind);
    } catch {
      // A failing audio interface leaves this sound out.
    }
  }

  function setGameSoundEnabled(on: boolean): void {
    enabled = on;
    try {
      applyLevel();
    } catch {
      // The level follows with the next switch.
    }
    try {
      platform.storage()?.setItem(GAME_SOUND_STORAGE_KEY, on ? "on" : "off");
    } catch {
      // Without local storage the switch holds for this run only.
    }
  }

  /** Reads the stored switch: anything but "off", or nothing stored, means on. */
  function loadGameSoundSetting(): boolean {
    try {
      const storage = platform.storage();
      if (storage) enabled = storage.getItem(GAME_SOUND_STORAGE_KEY) !== "off";
      applyLevel();
    } catch {
      // The switch keeps its value in memory.
    }
    return enabled;
  }

  return { playGameSound, setGameSoundEnabled, loadGameSoundSetting };
}

function webViewAudio(): AudioContext | null {
  return typeof AudioContext === "function" ? new AudioContext() : null;
}

function webViewStorage(): Storage | null {
  return typeof localStorage === "object" ? localStorage : null;
}

/** The page's one sound output, on the web view's own audio interface and local storage. */
export const gameSound = createGameSound({
  createContext: webViewAudio,
  storage: webViewStorage,
  random: Math.random,
});

export const playGameSound: PlayGameSound = gameSound.playGameSound;
