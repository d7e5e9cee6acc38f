import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startFakeAllTalk, type FakeAllTalk } from "../fakes/alltalk/fake-alltalk";
import { startFakeKoboldServer, type FakeKoboldServer } from "./harness/fake-kobold";
import { loggedCompletions, queueReplies, releaseHeldReplies } from "./harness/fake-kobold-http";
import { clickOn, textOf, textsOf, pageQueries, clickButtonIn } from "./harness/page-queries";
import { storeValues } from "./harness/stored-state";
import {
  launch,
  makeHome,
  pressKeys,
  quitThroughQuestion,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";
import { waitForTextAi } from "./harness/text-ai";

// The AI theater in the real window, against the KoboldCpp and AllTalk stand-ins: a performance
// is cast from two characters and plays an automatic run of two spoken turns, where the second
// turn's request leaves only once the first turn's audio has played; the performance and its
// turns are there again after the user quit and started anew.

const FINISHED = "Die Automatik hat ihr eingestelltes Beitragslimit erreicht.";
const FIRST = 'Anna ruft: "Wer da?"';
const SECOND = 'Ben antwortet: "Nur ich."';

let home: AppHome;
let app: RunningApp;
let kobold: FakeKoboldServer;
let koboldFolder: string;
let allTalk: FakeAllTalk;

const { fill } = pageQueries(() => app);
const clickButton = (scope: string, label: string) => clickButtonIn(app, scope, label, "includes");
/** Ticks the option whose label begins with `label`. */
const tick = (label: string) =>
  app.evaluate(
    `[...document.querySelectorAll(".theater-options label.theater-check")]
      .find((l) => l.textContent.startsWith(${JSON.stringify(label)})).querySelector("input").click()`,
  );
/** Replaces the text of the field `selector` by typing `keys`, then leaves it with Tab. */
async function typeInto(selector: string, ...keys: string[]) {
  await app.evaluate(`document.querySelector(${JSON.stringify(selector)}).focus()`);
  await pressKeys(home, "ctrl+a", ...keys, "Tab");
  await waitFor(() =>
    app.evaluate<boolean>(
      `document.activeElement !== document.querySelector(${JSON.stringify(selector)})`,
    ),
  );
}
const turnTexts = () => textsOf(app, ".theater-turn-text");
const selectedPerformance = () =>
  app.evaluate<string>(`(() => {
    const list = document.querySelector(".theater-session-bar select");
    return list.options[list.selectedIndex].textContent;
  })()`);

async function startApp() {
  app = await launch(home);
  await waitForTextAi(app);
}

beforeAll(async () => {
  home = makeHome();
  koboldFolder = mkdtempSync(join(tmpdir(), "zanto-fake-kobold-"));
  [kobold, allTalk] = await Promise.all([startFakeKoboldServer(koboldFolder), startFakeAllTalk()]);
  storeValues(home, {
    setting_language: "de",
    setting_security_offer_seen: "true",
    setting_player_input_mode: "classic",
    holma_rp_chars: JSON.stringify([
      { id: "anna", name: "Anna", prompt: "Anna hütet den Leuchtturm.", voice: "anna.wav" },
      { id: "ben", name: "Ben", prompt: "Ben ist ein müder Fischer.", voice: "ben.wav" },
    ]),
    holma_rp_tts_settings: JSON.stringify({ url: allTalk.url }),
  });
  await startApp();
});

afterAll(async () => {
  await app.kill();
  await Promise.all([kobold.stop(), allTalk.close()]);
  rmSync(koboldFolder, { recursive: true, force: true });
  home.remove();
});

describe("the theater in the window", () => {
  it("plays two spoken turns one after the other and keeps them across a restart", async () => {
    await clickOn(app, 'button.tool-button[title="KI-Theater"]');
    await waitFor(async () => (await textOf(app, ".theater-workspace")) !== null);
    expect(await selectedPerformance()).toBe("Aufführung 1");

    // The cast from the add list: the first character stands chosen, the second is picked.
    await clickButton(".theater-add-row", "Hinzufügen");
    await fill(".theater-add-row select", "ben", "change");
    await clickButton(".theater-add-row", "Hinzufügen");
    await waitFor(async () => (await textsOf(app, ".theater-cast h3 span")).includes("2 / 16"));
    const texts = ".theater-setup-column:first-child label";
    await fill(`${texts}:nth-of-type(2) textarea`, "Ein stürmischer Abend am Leuchtturm.");
    await fill(`${texts}:nth-of-type(3) textarea`, "Es klopft an der Tür.");
    await tick("Automatik");
    await tick("TTS für Theaterbeiträge");
    // Typed as a user types: a pause of 45 s is held to 30 s once the field is left.
    const pause = ".theater-options input[max='30']";
    await typeInto(pause, "4", "5");
    expect(await app.evaluate(`document.querySelector("${pause}").value`)).toBe("30.0");
    await typeInto(pause, "0");
    await typeInto(".theater-options input[max='200']", "2");
    await clickButton(".theater-options", "Zur Bühne");
    await waitFor(async () => (await textOf(app, ".theater-control-panel")) !== null);

    // Each turn's speech plays for a second; the second reply is held once it is asked for.
    allTalk.audioKind = "second";
    await queueReplies(
      { text: `<ZANTO_TURN>${FIRST}</ZANTO_TURN>` },
      { chunks: ["<ZANTO_TURN>Ben antwortet: ", '"Nur ich."</ZANTO_TURN>'], hold_after: 1 },
    );
    // Counts the playbacks of the page's audio that ran to their end, leaving them as they are,
    // and notes that count as each reply is asked for.
    await app.evaluate(`(() => {
      window.__audioEnded = 0;
      window.__endedAtAsk = [];
      const play = HTMLMediaElement.prototype.play;
      HTMLMediaElement.prototype.play = function () {
        this.addEventListener("ended", () => { window.__audioEnded += 1; }, { once: true });
        return play.call(this);
      };
      const ask = window.fetch;
      window.fetch = function (url, init) {
        if (String(url).endsWith("/v1/chat/completions")) window.__endedAtAsk.push(window.__audioEnded);
        return ask.call(this, url, init);
      };
    })()`);
    await clickButton(".theater-control-panel", "▶ Automatik starten");
    const posted = async () =>
      (await loggedCompletions()).filter((request) => request.method === "POST").length;
    await waitFor(async () => (await posted()) === 2);
    expect(await app.evaluate<number[]>("window.__endedAtAsk")).toEqual([0, 1]);
    expect(allTalk.generations().map((form) => form.get("text_input"))).toEqual(["Wer da?"]);

    await releaseHeldReplies();
    await waitFor(
      async () => (await textOf(app, ".theater-control-panel .theater-status")) === FINISHED,
      30_000,
    );
    expect(
      allTalk
        .generations()
        .map((form) => [form.get("text_input"), form.get("character_voice_gen")]),
    ).toEqual([
      ["Wer da?", "anna.wav"],
      ["Nur ich.", "ben.wav"],
    ]);
    expect(await app.evaluate<number>("window.__audioEnded")).toBe(2);
    expect(await turnTexts()).toEqual([FIRST, SECOND]);

    expect(await quitThroughQuestion(app, home)).toBe(0);
    await startApp();
    await waitFor(async () => (await turnTexts()).length === 2);
    expect(await turnTexts()).toEqual([FIRST, SECOND]);
    await clickButton(".theater-tabs", "Einrichtung");
    await waitFor(async () => (await textOf(app, ".theater-session-bar")) !== null);
    expect(await selectedPerformance()).toBe("Aufführung 1");
  });
});
