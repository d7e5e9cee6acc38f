// The theater's views over a test harness.
import { signal } from "@preact/signals";
import { vi } from "vitest";
import type { createTheaterHarness } from "./theater-engine-fixture";
import type { TheaterViewSources } from "./theater-view-sources";

export function theaterViewSources(
  harness: ReturnType<typeof createTheaterHarness>,
): TheaterViewSources {
  return {
    theater: harness,
    generation: harness.generation,
    language: signal("de"),
    characters: signal([]),
    ttsStatus: harness.speech.ttsStatus,
    ttsStatusText: harness.speech.ttsStatusText,
    spellcheck: signal(true),
    helpLabel: "❓ Hilfe",
    saveCloseLabel: "Speichern & Schließen",
    openHelp: vi.fn(),
    openWaitingGames: vi.fn(),
    previewVoice: vi.fn(),
    // Escaped as the chat's own formatter would, without its markup rules.
    renderTurnHtml: (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;"),
  };
}
