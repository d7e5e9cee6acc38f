import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { storedRows, storeValues } from "./harness/stored-state";
import { launch, makeHome, waitFor, type AppHome, type RunningApp } from "./harness/zanto-app";

// The real window killed while it saves a change: it waits a second after the last change of a
// burst and then writes. Each trial starts it over a store of known values (as the window itself
// wrote them), renames the open
// chat, and kills the process at a random moment between the end of that wait and a little
// after the moment a calibration run saw the save land. Afterwards the database is sound, every
// key holds its old value or the one the change gave it, and the window starts again.

const TRIALS = Number(process.env.KILLED_WINDOW_TRIALS ?? 20);
/** The window's wait after the last change of a burst before it saves. */
const SAVE_DELAY_MS = 1_000;
const RENAMED = "Umbenannt";
const PARAGRAPH = "Der Regen trommelt auf das Dach der Taverne, und Mira zählt die Münzen. ";

/** Four chats of about 2 MB each, a character, a player and the settings of a first start. */
function knownValues(): Record<string, string> {
  const at = "2026-01-02T10:00:00.000Z";
  const chats = ["chat1", "chat2", "chat3", "chat4"].map((id, index) => ({
    id,
    title: `Chat ${index + 1}`,
    charId: "c1",
    playerId: "p1",
    messages: Array.from({ length: 400 }, (_, turn) => ({
      role: turn % 2 === 0 ? "user" : "ai",
      ...(turn % 2 === 0 ? {} : { charId: "c1" }),
      content: `${id} ${turn}: ${PARAGRAPH.repeat(70)}`,
      timestamp: at,
    })),
  }));
  return {
    setting_language: "de",
    setting_security_offer_seen: "true",
    setting_player_input_mode: "strict",
    holma_rp_chars: JSON.stringify([{ id: "c1", name: "Mira", prompt: "Wirtin" }]),
    holma_rp_players: JSON.stringify([{ id: "p1", name: "Ben" }]),
    holma_rp_chats_v2: JSON.stringify(chats),
    holma_rp_active_chat: "chat1",
  };
}

const database = (home: AppHome) =>
  join(String(home.env.XDG_DATA_HOME), "app.zanto.desktop", "holma_rp.db");

function integrity(home: AppHome): string {
  return execFileSync("sqlite3", [database(home), "PRAGMA integrity_check"], {
    encoding: "utf8",
  }).trim();
}

/** The stored chat titles, or null where the chats key is absent. */
function chatTitles(rows: Record<string, string>): string[] | null {
  const chats = rows.holma_rp_chats_v2;
  if (chats === undefined) return null;
  return (JSON.parse(chats) as { title: string }[]).map((chat) => chat.title);
}

/** Starts the window over `home` and renames its open chat through the header's dialog. */
async function startAndRename(home: AppHome): Promise<{ app: RunningApp; changedAt: number }> {
  const app = await launch(home);
  await waitFor(() =>
    app.evaluate<boolean>(
      `document.querySelector(".chat-header-title strong")?.textContent === "Chat 1"`,
    ),
  );
  await app.evaluate(
    `[...document.querySelectorAll("button")].find((b) => b.textContent === "Umbenennen").click()`,
  );
  await waitFor(() =>
    app.evaluate<boolean>(`document.querySelector(".app-dialog-input") !== null`),
  );
  await app.evaluate(`(() => {
    const field = document.querySelector(".app-dialog-input");
    field.value = ${JSON.stringify(RENAMED)};
    field.dispatchEvent(new Event("input", { bubbles: true }));
    document.querySelector(".app-dialog-primary").click();
  })()`);
  // The rename is made once the header shows it; the window's wait for the burst starts then.
  await waitFor(() =>
    app.evaluate<boolean>(
      `document.querySelector(".chat-header-title strong")?.textContent === ${JSON.stringify(RENAMED)}`,
    ),
  );
  return { app, changedAt: Date.now() };
}

function freshHome(old: Record<string, string>): AppHome {
  const home = makeHome();
  storeValues(home, old);
  return home;
}

describe("the window killed while it saves", () => {
  it(`keeps every key whole in ${TRIALS} trials`, async () => {
    // The window writes the store in its own form once it has started; that form is the old state.
    const first = freshHome(knownValues());
    const firstApp = await launch(first);
    await waitFor(() => (storedRows(first).holma_rp_chats_v2 ?? "").includes('"variants"'));
    await firstApp.kill();
    const old = storedRows(first);
    first.remove();

    // Calibration: the keys the rename changes, their new values, and when the save lands.
    const calibration = freshHome(old);
    const { app: calibrated, changedAt } = await startAndRename(calibration);
    await waitFor(() => chatTitles(storedRows(calibration))?.[0] === RENAMED);
    const landedMs = Date.now() - changedAt;
    await calibrated.kill();
    const renamed = storedRows(calibration);
    calibration.remove();
    const same = (a: string | undefined, b: string | undefined) =>
      a !== undefined && b !== undefined && withoutFreshParts(a) === withoutFreshParts(b);
    const changedKeys = Object.keys(renamed).filter((key) => !same(renamed[key], old[key]));
    expect(changedKeys).toContain("holma_rp_chats_v2");

    const outcomes = { old: 0, new: 0 };
    const started = Date.now();
    for (let trial = 0; trial < TRIALS; trial++) {
      const home = freshHome(old);
      const { app, changedAt: at } = await startAndRename(home);
      const killAt = SAVE_DELAY_MS + Math.random() * (landedMs + 100 - SAVE_DELAY_MS);
      await new Promise((resolve) => setTimeout(resolve, Math.max(0, at + killAt - Date.now())));
      await app.kill();

      expect(integrity(home)).toBe("ok");
      const rows = storedRows(home);
      for (const [key, value] of Object.entries(rows)) {
        if (same(value, old[key])) continue;
        // A value written whole is the calibration's, up to its times and generated ids.
        expect(
          firstDifference(withoutFreshParts(value), withoutFreshParts(renamed[key] ?? "")),
          key,
        ).toBe("");
      }
      for (const key of Object.keys(old)) expect(rows[key], key).toBeDefined();
      const titles = chatTitles(rows);
      expect([
        ["Chat 1", "Chat 2", "Chat 3", "Chat 4"],
        [RENAMED, "Chat 2", "Chat 3", "Chat 4"],
      ]).toContainEqual(titles);
      // All keys the change touched were written together, or none of them.
      const written = changedKeys.filter((key) => !same(rows[key], old[key]));
      expect([0, changedKeys.length]).toContain(written.length);
      outcomes[titles?.[0] === RENAMED ? "new" : "old"] += 1;

      const again = await launch(home);
      const shown = await again.evaluate<string>(
        `document.querySelector(".chat-header-title strong")?.textContent ?? ""`,
      );
      await again.kill();
      home.remove();
      expect([`Chat 1`, RENAMED]).toContain(shown);
    }
    const minutes = (Date.now() - started) / 60_000;
    console.log(
      `killed window: ${TRIALS} trials, save landed ${landedMs} ms after the change, ` +
        `${outcomes.old} old and ${outcomes.new} new, ${(TRIALS / minutes).toFixed(1)} trials per minute`,
    );
  });
});

/** A value without what the window makes afresh at each start: times and generated ids. */
function withoutFreshParts(value: string): string {
  return value
    .replace(/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}/g, "<id>")
    .replace(/\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?Z/g, "<time>")
    .replace(/\b1\d{12}\b/g, "<ms>");
}

/** Where two texts first part, with a little of each around it; "" where they are equal. */
function firstDifference(a: string, b: string): string {
  if (a === b) return "";
  let at = 0;
  while (a[at] === b[at]) at++;
  const from = Math.max(0, at - 60);
  return `at ${at}: ${a.slice(from, at + 60)} ≠ ${b.slice(from, at + 60)}`;
}
