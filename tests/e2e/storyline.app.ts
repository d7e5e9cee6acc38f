import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { fingerprintMessages, rangeFingerprint } from "../../web/story/fingerprint";
import { segmentId } from "../../web/story/section-memory";
import { loggedCompletions, queueReplies } from "./harness/fake-kobold-http";
import { storedRows } from "./harness/stored-state";
import { launch, waitFor, type RunningApp } from "./harness/zanto-app";
import { homeWithModel, startTextAi, type ModelHome } from "./harness/text-ai";
import { pageQueries } from "./harness/page-queries";

// The story so far in the real window: a stored chat of 27 messages whose story covers the
// first nine; the 28th turn makes an update due, so the reply is held while the stand-in
// summarises messages 10 to 17, the flow row follows both steps and the outcome, and the next
// prompt carries the longer story.

const FIRST_SUMMARY =
  "Mara kommt in die Taverne und fragt den Wirt nach der alten Truhe im Keller.";
const SECTION_SUMMARY =
  "Mara öffnet mit dem Wirt die Truhe im Keller und findet darin einen alten Brief ihrer Mutter. Der Wirt erzählt ihr, dass die Mutter vor vielen Jahren hier gewohnt hat, und bittet sie, den Brief erst morgen zu lesen.";
const HELD_REPLY = "Der Wirt stellt dir einen Krug hin.";

const messages = Array.from({ length: 27 }, (_, index) => ({
  role: index % 2 === 0 ? ("user" as const) : ("ai" as const),
  content: `Mara und der Wirt sprechen zum ${index + 1}. Mal über die alte Truhe im Keller.`,
  charId: index % 2 === 0 ? null : "c1",
}));

let home: ModelHome;
let app: RunningApp;

const { text } = pageQueries(() => app);

interface StoredChat {
  messages: { content: string }[];
  storyline: { text: string; coveredMessageCount: number };
}
const storedChat = () =>
  (JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as StoredChat[])[0];

beforeAll(async () => {
  home = homeWithModel({
    stored: {
      setting_storyline: JSON.stringify({
        enabled: true,
        updateEveryMessages: 20,
      }),
      holma_rp_chars: JSON.stringify([{ id: "c1", name: "Wirt" }]),
      holma_rp_players: JSON.stringify([{ id: "p1", name: "Mara" }]),
      holma_rp_chats_v2: JSON.stringify([
        {
          id: "chat1",
          title: "Die Truhe",
          mode: "roleplay",
          charId: "c1",
          playerId: "p1",
          messages,
          storyline: {
            privacyVersion: 1,
            text: FIRST_SUMMARY,
            language: "de",
            coveredMessageCount: 9,
            sourceFingerprint: fingerprintMessages(messages, 9),
            verificationStatus: "verified",
            segments: [
              {
                id: segmentId(messages, 0, 9),
                startMessageIndex: 0,
                endMessageIndex: 9,
                sourceFingerprint: rangeFingerprint(messages, 0, 9),
                summary: FIRST_SUMMARY,
                events: [],
                currentState: "",
              },
            ],
          },
        },
      ]),
      holma_rp_active_chat: "chat1",
    },
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("the story so far around a held reply", () => {
  it("starts the text AI", async () => {
    await waitFor(async () => (await text(".chat-input")) !== null);
    await startTextAi(app, home);
  });

  it("holds the 28th turn's reply while the story is updated, then shows both", async () => {
    // The two summaries together already have the story's length: no merge is asked for.
    await queueReplies(
      {
        chunks: ["Der Wirt ", "stellt dir ", "einen Krug hin."],
        delay_ms: 800,
      },
      { text: JSON.stringify({ summary: SECTION_SUMMARY }), delay_ms: 1_500 },
    );
    // Every text the flow shows is recorded in the page as it changes: a step that passes between
    // two looks from here is still seen.
    await app.evaluate(`(() => {
      window.__flowTexts = [];
      const record = () => {
        const shown = document.querySelector(".storyline-flow-text")?.textContent ?? null;
        if (shown !== null && shown !== window.__flowTexts.at(-1)) window.__flowTexts.push(shown);
      };
      new MutationObserver(record).observe(document.body, {
        childList: true,
        subtree: true,
        characterData: true,
      });
      const field = document.querySelector(".chat-input");
      field.value = "Was steht in dem Brief?";
      field.dispatchEvent(new Event("input", { bubbles: true }));
      document.querySelector(".btn-send").click();
    })()`);
    const DONE =
      "✓ Handlungsaktualisierung abgeschlossen. Die zurückgehaltene KI-Antwort ist jetzt sichtbar.";
    const shown = () => app.evaluate<string[]>("window.__flowTexts");
    await waitFor(async () => (await shown()).includes(DONE));
    const steps = await shown();
    const firstAt = (prefix: string) => steps.findIndex((step) => step.startsWith(prefix));
    const order = [
      firstAt("Schritt 1/2 · "),
      firstAt("Schritt 2/2 · Abschnitt 1/1 wird zusammengefasst …"),
      steps.indexOf(DONE),
    ];
    const inOrder = order.every((at, index) => at >= 0 && (index === 0 || at > order[index - 1]!));
    expect(inOrder, steps.join(" | ")).toBe(true);
    await waitFor(() => storedChat()?.messages.at(-1)?.content === HELD_REPLY);
    expect(storedChat()?.storyline).toMatchObject({
      text: `${FIRST_SUMMARY}\n\n${SECTION_SUMMARY}`,
      coveredMessageCount: 17,
    });
  });

  it("sends the longer story with the next turn", async () => {
    await queueReplies({ chunks: ["Er zuckt mit den Schultern."] });
    await app.evaluate(`(() => {
      const field = document.querySelector(".chat-input");
      field.value = "Und dann?";
      field.dispatchEvent(new Event("input", { bubbles: true }));
      document.querySelector(".btn-send").click();
    })()`);
    const asksAfterIt = async () => {
      const last = (await loggedCompletions()).at(-1)?.json as
        { messages?: { role: string; content: string }[] } | undefined;
      return (last?.messages ?? []).some(
        (message) => message.role === "user" && message.content.includes("Und dann?"),
      );
    };
    await waitFor(asksAfterIt);
    const system = (
      (await loggedCompletions()).at(-1)?.json as {
        messages: { role: string; content: string }[];
      }
    ).messages[0]?.content;
    expect(system).toContain("=== BISHERIGE HANDLUNG / STORY SO FAR ===");
    expect(system).toContain(SECTION_SUMMARY);
  });
});
