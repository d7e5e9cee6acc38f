// The largest texts the encrypted-file commands take and give cross the real window's channel
// whole: a 280 MiB argument (an envelope padded to the opening cap), a 267 MiB answer (the
// envelope of a 200 MiB backup), and the 200 MiB decrypted text, which the page fetches.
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
  it("carries a 267 MiB answer and the same envelope, padded to 280 MiB, back, and hands the opened 200 MiB text out once", async () => {
    const result = await app.evaluate(`(async () => {
      const password = "ein langes Passwort";
      const payload = JSON.stringify({ text: "x".repeat(209715200 - 11) });
      const sealed = await __call("encrypt_database_backup", {
        texts: [payload], password, appVersion: "3.5.9", createdAt: "2026-12-17T20:15:00.000Z" });
      if (!("ok" in sealed)) return sealed;
      const padded = sealed.ok + " ".repeat(293601280 - sealed.ok.length);
      const opened = await __callForText("decrypt_database_backup", { texts: [padded], password });
      const [address] = __answerAddresses;
      const again = await __fetchText(address);
      const foreign = await __fetchText("zanto://app/answers/00000000000000000000000000000000");
      return { answerLength: sealed.ok.length, payloadLength: payload.length,
               openedIntact: opened.ok === payload, fetched: __answerAddresses.length, again,
               foreign };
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
      fetched: 1,
      again: "refused",
      foreign: "refused",
    });
    expect(answerLength).toBeGreaterThan(279_620_288);
  }, 900_000);
});
