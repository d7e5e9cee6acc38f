import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  defaultAiParams,
  DEFAULT_HARDWARE_PROFILE,
  normalizeChatTemplateProfiles,
  START_PRESET_IDS,
} from "../../ai";
import { normalizeStorylineSettings } from "../../story";
import { DEFAULT_SD_SETTINGS, DEFAULT_TTS_SETTINGS, PERSISTED_KEYS, type AppState } from "../state";
import { fakePage } from "./page-fixture";

// What the start-up load makes of each of the 43 stored keys: nothing stored, an empty text,
// text it cannot use, and a good value. An empty text always reads like nothing stored.

const FATAL = Symbol("fatal load");

interface LoadRule {
  key: string;
  read: (state: AppState) => unknown;
  absent: unknown;
  garbage: [text: string, expected: unknown];
  valid: [text: string, expected: unknown];
}

const ids = (list: readonly { id: string }[]) => list.map((record) => record.id);
const DEFAULT_CHARS = ["default_char"];

const RULES: LoadRule[] = [
  {
    key: "setting_language",
    read: (s) => s.shell.lang.value,
    absent: "de",
    garbage: ["EN", "de"],
    valid: ["pl", "pl"],
  },
  {
    key: "holma_rp_chats_v2",
    read: (s) => ids(s.chats.chats.value),
    absent: [],
    garbage: ["[1,", FATAL],
    valid: ['[{"id":"c1","charId":"default_char","playerId":"default_player"}]', ["c1"]],
  },
  {
    key: "holma_rp_active_chat",
    read: (s) => s.chats.activeChatId.value,
    absent: "",
    garbage: ["nope", ""],
    valid: ["c9", ""],
  },
  {
    key: "holma_rp_chat_memory",
    read: (s) => s.chats.chatMemory.value,
    absent: {},
    garbage: ["{x", {}],
    valid: ['{"char_x":"gone"}', {}],
  },
  {
    key: "holma_rp_chars",
    read: (s) => ids(s.profiles.characters.value),
    absent: DEFAULT_CHARS,
    garbage: ['"chars"', FATAL],
    valid: ['[{"id":" c2 "},{"id":""}]', ["c2"]],
  },
  {
    key: "holma_rp_players",
    read: (s) => ids(s.profiles.players.value),
    absent: ["default_player"],
    garbage: ["{}", FATAL],
    valid: ["[]", ["default_player"]],
  },
  {
    key: "holma_rp_groups",
    read: (s) => [ids(s.profiles.groups.value), s.profiles.activeGroupId.value],
    absent: [["default_group"], "default_group"],
    garbage: ["nul", FATAL],
    valid: ['[{"id":"g1"},{"id":"g2"}]', [["g1", "g2"], "g1"]],
  },
  {
    key: "holma_rp_scenebook",
    read: (s) => [ids(s.story.sceneBook.value), s.story.activeSceneId.value],
    absent: [[], ""],
    garbage: ["{]", FATAL],
    valid: ['[{"id":"s1"},{"id":"s2"}]', [["s1", "s2"], "s1"]],
  },
  {
    key: "holma_rp_lorebook",
    read: (s) => [ids(s.story.lorebook.value), s.story.activeLoreId.value],
    absent: [[], ""],
    garbage: ["true", FATAL],
    valid: ['[{"id":"l1","name":"Hafen"}]', [["l1"], "l1"]],
  },
  {
    key: "holma_rp_theater_sessions",
    read: (s) => [ids(s.tools.theaterSessions.value), s.tools.activeTheaterSessionId.value],
    absent: [[], ""],
    garbage: ["[", FATAL],
    valid: ['[{"id":"t1"},{"id":"t2"}]', [["t1", "t2"], "t1"]],
  },
  {
    key: "holma_rp_tetris_highscores",
    read: (s) => s.games.tetrisHighScores.value.length,
    absent: 0,
    garbage: ["[{", 0],
    valid: ['[{"score":5}]', 1],
  },
  {
    key: "holma_rp_snake_highscores",
    read: (s) => s.games.snakeHighScores.value.length,
    absent: 0,
    garbage: ["{}", 0],
    valid: ['[{"score":20}]', 1],
  },
  {
    key: "holma_rp_stix_highscores",
    read: (s) => s.games.stixHighScores.value.length,
    absent: 0,
    garbage: ["x", 0],
    valid: ['[{"score":2,"level":1}]', 1],
  },
  {
    key: "holma_rp_pacman_highscores",
    read: (s) => s.games.pacmanHighScores.value.length,
    absent: 0,
    garbage: ["x", 0],
    valid: ['[{"score":20}]', 1],
  },
  {
    key: "holma_rp_sokoban_records",
    read: (s) => s.games.sokobanRecords.value.length,
    absent: 0,
    garbage: ["x", 0],
    valid: ['[{"levelSet":"3.5.6","level":2,"moves":9,"pushes":3}]', 1],
  },
  {
    key: "holma_rp_active_theater_session",
    read: (s) => s.tools.activeTheaterSessionId.value,
    absent: "",
    garbage: ["t9", ""],
    valid: ["t1", ""],
  },
  {
    key: "holma_rp_ai_params",
    read: (s) => s.ai.aiParams.value,
    absent: defaultAiParams(),
    garbage: ["{x", defaultAiParams()],
    valid: ['{"top_k":"12"}', { ...defaultAiParams(), top_k: 12 }],
  },
  {
    key: "holma_rp_chat_templates",
    read: (s) => s.ai.chatTemplateProfiles.value,
    absent: normalizeChatTemplateProfiles(undefined, START_PRESET_IDS),
    garbage: ["[", normalizeChatTemplateProfiles(undefined, START_PRESET_IDS)],
    valid: ["{}", normalizeChatTemplateProfiles({}, START_PRESET_IDS)],
  },
  {
    key: "holma_rp_sd_settings",
    read: (s) => s.tools.sdSettings.value,
    absent: DEFAULT_SD_SETTINGS,
    garbage: ["{", DEFAULT_SD_SETTINGS],
    valid: [
      '{"width":1000,"height":100,"steps":"x"}',
      { ...DEFAULT_SD_SETTINGS, width: 1024, height: 256 },
    ],
  },
  {
    key: "holma_rp_tts_settings",
    read: (s) => s.tools.ttsSettings.value,
    absent: DEFAULT_TTS_SETTINGS,
    garbage: ['{"url":"ftp://x"}', DEFAULT_TTS_SETTINGS],
    valid: [
      '{"enabled":1,"timingMode":"sentence_stream"}',
      { ...DEFAULT_TTS_SETTINGS, enabled: true, timingMode: "sentence_stream" },
    ],
  },
  {
    key: "setting_koboldcpp_path",
    read: (s) => s.ai.koboldCppPath.value,
    absent: "",
    garbage: ["   ", ""],
    valid: ["  /opt/kobold/koboldcpp  ", "/opt/kobold/koboldcpp"],
  },
  {
    key: "setting_model_directory",
    read: (s) => s.ai.modelDirectory.value,
    absent: "",
    garbage: ["\t", ""],
    valid: [" /models ", "/models"],
  },
  {
    key: "setting_hardware_profile",
    read: (s) => s.ai.hardwareProfile.value,
    absent: DEFAULT_HARDWARE_PROFILE,
    garbage: ["{", DEFAULT_HARDWARE_PROFILE],
    valid: [
      '{"gpuLayers":0,"threads":1000}',
      { ...DEFAULT_HARDWARE_PROFILE, gpuLayers: 0, threads: 512 },
    ],
  },
  {
    key: "setting_light_mode",
    read: (s) => s.appearance.isLightMode.value,
    absent: false,
    garbage: ["TRUE", false],
    valid: ["true", true],
  },
  {
    key: "setting_ui_scale",
    read: (s) => s.appearance.uiScaleMode.value,
    absent: "auto",
    garbage: ["huge", "auto"],
    valid: ["large", "large"],
  },
  {
    key: "setting_spellcheck",
    read: (s) => s.layout.spellcheckEnabled.value,
    absent: true,
    garbage: ["no", true],
    valid: ["false", false],
  },
  {
    key: "setting_windows_voice_typing_button",
    read: (s) => s.layout.showWindowsVoiceTypingButton.value,
    absent: false,
    garbage: ["1", false],
    valid: ["true", true],
  },
  {
    key: "setting_response_display_mode",
    read: (s) => s.layout.responseDisplayMode.value,
    absent: "live",
    garbage: ["later", "live"],
    valid: ["complete", "complete"],
  },
  {
    key: "setting_player_input_mode",
    read: (s) => [s.layout.playerInputMode.value, s.shell.inputModeSetupPending.value],
    absent: ["strict", true],
    garbage: ["Classic", ["strict", true]],
    valid: ["classic", ["classic", false]],
  },
  {
    key: "setting_player_input_hint_visible",
    read: (s) => s.layout.showPlayerInputModeHint.value,
    absent: true,
    garbage: ["0", true],
    valid: ["false", false],
  },
  {
    key: "setting_quote_validation",
    read: (s) => s.layout.quoteValidationEnabled.value,
    absent: true,
    garbage: ["off", true],
    valid: ["false", false],
  },
  {
    key: "setting_toolbar_layout",
    read: (s) => s.layout.toolbarLayout.value,
    absent: "classic",
    garbage: ["ribbon", "classic"],
    valid: ["composer", "composer"],
  },
  {
    key: "setting_chat_control_layout",
    read: (s) => s.layout.chatControlLayout.value,
    absent: "classic",
    garbage: ["triple", "classic"],
    valid: ["minimal", "minimal"],
  },
  {
    key: "setting_storyline",
    read: (s) => s.story.storylineSettings.value,
    absent: normalizeStorylineSettings({}),
    garbage: ["{", normalizeStorylineSettings({})],
    valid: [
      '{"enabled":false,"updateEveryMessages":30}',
      { ...normalizeStorylineSettings({}), enabled: false, updateEveryMessages: 30 },
    ],
  },
  {
    key: "setting_accent",
    read: (s) => s.appearance.accentColor.value,
    absent: "#f97316",
    garbage: ["#fff", "#f97316"],
    valid: [" #AbCdEf ", "#AbCdEf"],
  },
  {
    key: "setting_font",
    read: (s) => s.appearance.chatFont.value,
    absent: "'Segoe UI', Tahoma, sans-serif",
    garbage: ["Georgia,serif", "'Segoe UI', Tahoma, sans-serif"],
    valid: ["Georgia, serif", "Georgia, serif"],
  },
  {
    key: "setting_left_panel_visible",
    read: (s) => s.layout.isLeftPanelVisible.value,
    absent: true,
    garbage: ["nein", true],
    valid: ["false", false],
  },
  {
    key: "setting_right_panel_visible",
    read: (s) => s.layout.isRightPanelVisible.value,
    absent: true,
    garbage: ["False", true],
    valid: ["false", false],
  },
  {
    key: "setting_chat_controls_visible",
    read: (s) => s.layout.isChatControlsVisible.value,
    absent: true,
    garbage: ["x", true],
    valid: ["false", false],
  },
  {
    key: "setting_message_sender_bar_visible",
    read: (s) => s.layout.isMessageSenderBarVisible.value,
    absent: true,
    garbage: ["x", true],
    valid: ["false", false],
  },
  {
    key: "setting_security_auto_lock_minutes",
    read: (s) => s.shell.securityAutoLockMinutes.value,
    absent: 15,
    garbage: ["7", 15],
    valid: ["0", 0],
  },
  {
    key: "setting_fullscreen",
    read: (s) => s.appearance.isFullscreen.value,
    absent: false,
    garbage: ["yes", false],
    valid: ["true", true],
  },
];

/** Everything a settled installation has, so that only the key under test differs. */
const BASE = { setting_language: "de", setting_player_input_mode: "strict" };

async function load(key: string, text: string | undefined) {
  const stored: Record<string, string> = { ...BASE };
  if (text === undefined) Reflect.deleteProperty(stored, key);
  else stored[key] = text;
  const fixture = fakePage(stored);
  const running = fixture.page.startApp();
  // A stored language's texts may be modules of their own, which arrive in real time.
  await vi.advanceTimersByTimeAsync(0);
  await vi.dynamicImportSettled();
  await vi.advanceTimersByTimeAsync(100);
  await running;
  return { ...fixture, fatal: fixture.features.calls.includes("showFatalScreen") };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("the load rules", () => {
  it("cover every key of the batch (the resume record is read by its owner, below)", () => {
    const covered = [...RULES.map((rule) => rule.key), "holma_rp_ui_resume_state"];
    expect(covered.sort()).toEqual(PERSISTED_KEYS.map(([key]) => key).sort());
  });

  it.each(RULES)("$key: nothing stored and an empty text give the default", async (rule) => {
    for (const text of [undefined, ""]) {
      const { page, fatal } = await load(rule.key, text);
      expect(fatal).toBe(false);
      expect(rule.read(page.state)).toEqual(rule.absent);
    }
  });

  it.each(RULES)("$key: unusable text", async (rule) => {
    const [text, expected] = rule.garbage;
    const { page, fatal } = await load(rule.key, text);
    if (expected === FATAL) expect(fatal).toBe(true);
    else {
      expect(fatal).toBe(false);
      expect(rule.read(page.state)).toEqual(expected);
    }
  });

  it.each(RULES)("$key: a good value", async (rule) => {
    const [text, expected] = rule.valid;
    const { page } = await load(rule.key, text);
    expect(rule.read(page.state)).toEqual(expected);
  });

  it("hands the stored resume record to its owner and applies it after the records", async () => {
    const { features } = await load("holma_rp_ui_resume_state", '{"version":1}');
    const applied = features.calls.indexOf("applyUiResumeState");
    expect(applied).toBeGreaterThan(features.calls.indexOf("checkDataProtection"));
    expect(features.calls.indexOf("restoreResumeScroll")).toBeGreaterThan(
      features.calls.indexOf("show"),
    );
    expect((await load("holma_rp_ui_resume_state", undefined)).features.calls).not.toContain(
      "applyUiResumeState",
    );
  });

  it("reads the appearance settings plainly: a failed read counts as nothing stored", async () => {
    const stored = { ...BASE, setting_accent: "#123456", setting_light_mode: "true" };
    const fixture = fakePage(stored);
    fixture.store.failingReads.set("setting_accent", "kaputt");
    fixture.store.failingReads.set("setting_light_mode", "kaputt");
    const running = fixture.page.startApp();
    await vi.advanceTimersByTimeAsync(100);
    await running;
    expect(fixture.features.calls).not.toContain("showFatalScreen");
    expect(fixture.page.state.appearance.accentColor.value).toBe("#f97316");
    expect(fixture.page.state.appearance.isLightMode.value).toBe(false);
  });

  it("reads every key once, plain settings before the gate and the others in their order", async () => {
    const { store } = await load("holma_rp_chats_v2", "[]");
    expect(store.reads.slice(0, 3)).toEqual([
      "setting_light_mode",
      "setting_ui_scale",
      "setting_language",
    ]);
    expect(store.reads.slice(3, 10)).toEqual([
      "holma_rp_chars",
      "holma_rp_players",
      "holma_rp_groups",
      "holma_rp_chat_memory",
      "holma_rp_ai_params",
      "holma_rp_chat_templates",
      "holma_rp_chats_v2",
    ]);
    expect(store.reads.at(-1)).toBe("setting_fullscreen");
    expect(new Set(store.reads).size).toBe(store.reads.length);
    expect(store.reads).toHaveLength(42);
  });
});
