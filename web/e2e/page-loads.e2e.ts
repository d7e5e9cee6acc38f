import { afterAll, beforeAll, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser } from "./browser";
import { MACHINE_FIGURES } from "./machine-figures";
import { playHostChannel } from "./host-channel-play";
import { servePage, type PageServer } from "./page-server";
import { createFakePieces } from "../app/persistence/pieces-fixture";

// The built page as the window serves it, with the window's web channel played in the page,
// answered as a fresh store and a window would.

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

const marks: [string, string][] = [];

function freshInstallation(calls: string[], saved: Map<string, string>) {
  const answers: Record<string, unknown> = {
    get_state: null,
    get_state_pieces: { value: null, pieces: null },
    data_protection_status: { protected: false, unlocked: false },
    "plugin:event|listen": 1,
    get_system_info: MACHINE_FIGURES,
  };
  const pieces = createFakePieces();
  return (name: string, args: Record<string, unknown>): string => {
    calls.push(name);
    if (name === "save_state") marks.push([String(args.key), String(args.value)]);
    if (name === "hold_state_pieces") pieces.hold(args);
    if (name === "save_state_pieces") {
      for (const { key, value } of pieces.join(args)) saved.set(key, value);
    }
    return JSON.stringify({ ok: answers[name] ?? null });
  };
}

it("starts a fresh installation with the protection offer and both first-start choices, then saves", async () => {
  const page = await browser.newPage();
  const errors: string[] = [];
  const calls: string[] = [];
  const saved = new Map<string, string>();
  page.on("pageerror", (error) => errors.push(error.message));
  await playHostChannel(page, freshInstallation(calls, saved));
  await page.goto(server.url);
  // No language is stored yet: the offer comes first, in German, and its answer is stored.
  await page.getByRole("heading", { name: "Private Daten schützen?" }).waitFor();
  await page.getByRole("button", { name: "Später entscheiden" }).click();
  await page.getByText("Select your Language").waitFor();
  expect(marks).toEqual([["setting_security_offer_seen", "true"]]);
  await expect(page.getByRole("button", { name: "Deutsch" }).isVisible()).resolves.toBe(true);
  // The window is shown at the end of the load, which reads every stored value first.
  await expect.poll(() => calls.includes("plugin:window|show")).toBe(true);
  expect(calls).toContain("data_protection_status");

  // The input mode is asked for only once the language is chosen; nothing is saved before.
  const setupTitle = page.getByRole("heading", { name: "How do you want to write player turns?" });
  await expect(setupTitle.isVisible()).resolves.toBe(false);
  await page.getByRole("button", { name: "English" }).click();
  await setupTitle.waitFor();
  await page.keyboard.press("Escape");
  await expect(setupTitle.isVisible()).resolves.toBe(true);
  expect(calls).not.toContain("save_state_pieces");
  await page.getByRole("button", { name: /^Classic/ }).click();
  await setupTitle.waitFor({ state: "hidden" });
  await expect.poll(() => saved.get("setting_player_input_mode")).toBe("classic");
  expect(saved.get("setting_language")).toBe("en");
  expect(errors).toEqual([]);
  await page.close();
});
