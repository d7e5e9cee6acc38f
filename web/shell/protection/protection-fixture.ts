import { signal } from "@preact/signals";
import { vi } from "vitest";
import { useTransport } from "../bridge";
import { createFakeTransport, type FakeHandler } from "../fake-transport";
import { createDataProtection } from "./data-protection";

// Data protection over an in-memory native side, with every page service recorded.

const AUTO_LOCK_CHOICES = [0, 5, 15, 30, 60];

export function protectionFixture(handlers: Record<string, FakeHandler> = {}) {
  const transport = createFakeTransport({
    save_state: () => null,
    lock_data_protection: () => null,
    ...handlers,
  });
  useTransport(transport);
  const lang = signal("de");
  const stateLoaded = signal(false);
  const minutes = signal(15);
  const aiBusy = { value: false };
  const events: string[] = [];
  const deps = {
    lang,
    minutes,
    stateLoaded,
    normalizeMinutes: (value: unknown) => {
      const number = Number(value);
      return AUTO_LOCK_CHOICES.includes(number) ? number : 15;
    },
    revealWindow: vi.fn(() => Promise.resolve()),
    readState: vi.fn<(key: string) => Promise<string | null>>(() => Promise.resolve(null)),
    destroyWindow: vi.fn(),
    showMessage: vi.fn<(message: string, options?: object) => Promise<void>>(() =>
      Promise.resolve(),
    ),
    isAiWorkRunning: () => aiBusy.value,
    cancelPendingSave: vi.fn(() => {
      events.push("cancelPendingSave");
    }),
    saveAllState: vi.fn(() => {
      events.push("save");
      return Promise.resolve();
    }),
    reportSaveFailure: vi.fn<(error: unknown) => Promise<void>>(() => Promise.resolve()),
    reloadPage: vi.fn(() => {
      events.push("reload");
    }),
  };
  const protection = createDataProtection(deps);
  const commands = () => transport.calls.map((call) => call.name);
  return { protection, transport, deps, aiBusy, events, commands, cells: protection.cells };
}
