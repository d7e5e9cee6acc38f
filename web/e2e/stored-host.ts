import type { Browser, Page } from "playwright-core";
import { expect } from "vitest";
import { createFakePieces } from "../app/persistence/pieces-fixture";
import { playHostChannel } from "./host-channel-play";
import { MACHINE_FIGURES } from "./machine-figures";

/** A test's own answer to a call, as the value of {ok} or {error}; undefined leaves the call to the host. */
export type HostAnswer = { ok: unknown } | { error: string } | undefined;

/** The settings every page test starts from: German, the offer of protection already answered. */
export const ANSWERED_OFFER: readonly [string, string][] = [
  ["setting_language", "de"],
  ["setting_security_offer_seen", "true"],
  ["setting_player_input_mode", "strict"],
];

/**
 * The native side of a page over a store the test keeps: state reads and saves go to
 * `store`, the window's show call is noted, the store is unprotected, the machine's figures are
 * real ones, `more` answers whatever else the test plays, and any other call gets null.
 */
export class StoredHost {
  store: Map<string, string>;
  windowShown = false;
  batches = 0;
  private readonly pieces = createFakePieces();

  /** A Map given as `entries` is kept as the store itself, so the test reads what the page saved. */
  constructor(
    entries: Map<string, string> | Iterable<readonly [string, string]>,
    private readonly more: (name: string, args: Record<string, unknown>) => HostAnswer = () =>
      undefined,
  ) {
    this.store = entries instanceof Map ? entries : new Map(entries);
  }

  readonly answer = (name: string, args: Record<string, unknown>): string =>
    JSON.stringify(this.more(name, args) ?? { ok: this.ownAnswer(name, args) });

  private ownAnswer(name: string, args: Record<string, unknown>): unknown {
    switch (name) {
      case "plugin:window|show":
        this.windowShown = true;
        return null;
      case "get_state":
        return this.store.get(String(args.key)) ?? null;
      case "get_state_pieces":
        return this.pieces.read(String(args.key), this.store.get(String(args.key)) ?? null);
      case "hold_state_pieces":
        return this.pieces.hold(args);
      case "save_state_pieces":
        this.batches += 1;
        for (const { key, value } of this.pieces.join(args)) this.store.set(key, value);
        return null;
      case "data_protection_status":
        return { protected: false, unlocked: false };
      case "plugin:event|listen":
        return 1;
      case "get_system_info":
        return MACHINE_FIGURES;
      default:
        return null;
    }
  }
}

/**
 * Opens the built page over `host`, after `prepare` has set up what the page reaches besides its
 * host (servers it fetches from), and waits until it has started and shown the window. */
export async function openStoredPage(
  browser: Browser,
  url: string,
  host: StoredHost,
  viewport = { width: 1280, height: 900 },
  prepare: (page: Page) => Promise<void> = () => Promise.resolve(),
): Promise<{ page: Page; errors: string[] }> {
  host.windowShown = false;
  const page = await browser.newPage({ viewport });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await prepare(page);
  await playHostChannel(page, host.answer);
  await page.goto(url);
  await expect.poll(() => host.windowShown).toBe(true);
  return { page, errors };
}
