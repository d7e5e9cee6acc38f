// The largest texts the encrypted-file commands take and give cross the real window's channel
// whole: a 280 MiB argument (an envelope padded to the opening cap), a 267 MiB answer (the
// envelope of a 200 MiB backup), the 200 MiB decrypted text, which the page fetches, and the
// envelope as a chosen file, which the window reads itself.
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TEST_CHANNEL, launch, makeHome, type AppHome, type RunningApp } from "./harness/zanto-app";

let home: AppHome;
let app: RunningApp;

beforeAll(async () => {
  home = makeHome();
  app = await launch(home);
  await app.evaluate(TEST_CHANNEL);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("large texts over the window's channel", () => {
  it("carries a 267 MiB answer and the same envelope, padded to 280 MiB, back, hands the opened 200 MiB text out once, and reads the envelope as a chosen file", async () => {
    const result = await app.evaluate(`(async () => {
      const password = "ein langes Passwort";
      const payload = JSON.stringify({ text: "x".repeat(209715200 - 11) });
      const sealed = await __call("encrypt_database_backup", {
        texts: [payload], password, appVersion: "3.5.9", createdAt: "2026-12-17T20:15:00.000Z" });
      if (!("ok" in sealed)) return sealed;
      let padded = sealed.ok + " ".repeat(293601280 - sealed.ok.length);
      let opened = await __callForText("decrypt_database_backup", { texts: [padded], password });
      padded = null;
      const openedIntact = opened.ok === payload;
      opened = null;
      const [address] = __answerAddresses;
      const again = await __fetchText(address);
      const foreign = await __fetchText("zanto://app/answers/00000000000000000000000000000000");
      // The envelope as a chosen file, which the window reads itself; only the page's own object
      // URLs are read.
      const file = URL.createObjectURL(new Blob([sealed.ok]));
      const fromFile = await __callWithFile("decrypt_database_backup", { password }, file);
      const fileIntact = fromFile.ok === payload;
      const gone = URL.createObjectURL(new Blob([sealed.ok]));
      URL.revokeObjectURL(gone);
      const revoked = await __callWithFile("decrypt_database_backup", { password }, gone);
      const elsewhere = await __callWithFile("decrypt_database_backup", { password },
        "blob:https://example.org/0b5e9f3c-3d1b-4a8e-9c55-6f1f7c1d2e3a");
      return { answerLength: sealed.ok.length, payloadLength: payload.length, openedIntact,
               fetched: __answerAddresses.length, again, foreign, fileIntact,
               revoked: revoked.error, elsewhere: elsewhere.error };
    })()`);
    const { answerLength, ...rest } = result as {
      answerLength: number;
      payloadLength: number;
      openedIntact: boolean;
    };
    // The decrypted text was fetched, once: the address answers no second time.
    expect(rest).toEqual({
      payloadLength: 209715200,
      openedIntact: true,
      fetched: 2,
      again: "refused",
      foreign: "refused",
      fileIntact: true,
      revoked: "Die gewählte Datei konnte nicht gelesen werden.",
      elsewhere: "the file of a call must be an object URL of the page",
    });
    expect(answerLength).toBeGreaterThan(279_620_288);
    // The window's copy of the chosen file is gone once read.
    const copies = join(String(home.env.XDG_DATA_HOME), "app.zanto.desktop", "chosen-files");
    expect(readdirSync(copies)).toEqual([]);
  }, 900_000);
});
