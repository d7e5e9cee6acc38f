import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createGenerationSession } from "./generation-session";
import { GenerationMonitorBlock } from "./GenerationMonitorBlock";
import { LiveReplyReadout, type LiveReplyReadoutProps } from "./LiveReplyReadout";
import { INITIAL_SYSTEM_INFO } from "./system-figures";
import { renderView, type Rendered } from "../shell/test-support/render";
import { TheaterProgressLine } from "./TheaterProgressLine";

let view: Rendered;
beforeEach(() => {
  vi.useFakeTimers({ now: 100_000 });
});
afterEach(() => {
  view.unmount();
  vi.useRealTimers();
});

function runningSession() {
  const session = createGenerationSession({ countTokens: () => Promise.resolve(null) });
  session.isGenerating.value = true;
  session.beginGeneration("Mira", 300);
  session.promptTokenEstimate.value = 1_234;
  return session;
}

function liveReply(props: Partial<LiveReplyReadoutProps> & Pick<LiveReplyReadoutProps, "session">) {
  return (
    <LiveReplyReadout
      systemInfo={INITIAL_SYSTEM_INFO}
      language="de"
      displayMode="live"
      held={false}
      onPlay={vi.fn()}
      {...props}
    />
  );
}

describe("the live reply readout", () => {
  it("shows nothing outside a generation", () => {
    const session = runningSession();
    session.isGenerating.value = false;
    view = renderView(liveReply({ session }));
    expect(view.root.innerHTML).toBe("");
  });

  it("waits, then shows the live text with its figures", () => {
    const session = runningSession();
    view = renderView(liveReply({ session, renderText: (text) => <em>{text}</em> }));
    expect(view.root.textContent).toContain("Anfrage an Koboldcpp gesendet.");
    expect(view.root.querySelector(".typing-indicator")).not.toBeNull();
    view.update(() => {
      vi.advanceTimersByTime(2_000);
      session.appendStreamChunk("Hallo ");
      vi.advanceTimersByTime(1_000);
      session.appendStreamChunk("Welt");
    });
    // The readout shows the stream once per frame.
    expect(view.root.querySelector("em")!.textContent).toBe("Hallo ");
    view.update(() => {
      vi.advanceTimersToNextFrame();
    });
    expect(view.root.querySelector("em")!.textContent).toBe("Hallo Welt");
    expect(view.root.querySelector(".typing-indicator")).toBeNull();
    const figures = [...view.root.querySelectorAll(".generation-figures span")].map((span) => [
      span.textContent,
      span.getAttribute("title"),
    ]);
    expect(figures).toEqual([
      ["⏱️ 00:03", "Verstrichene Zeit"],
      ["📥 ≈1.234 Eingabe", "Geschätzte Eingabetokens aus System-Prompt, Chat und Lore"],
      ["📤 ≈2 / 300 Ausgabe", "Empfangene Ausgabetokens"],
      ["🚀 1.00 tok/s", "Durchschnittliche Erzeugungsrate"],
      ["⚡1. Token: 2.0 s", "Zeit bis zum ersten Ausgabetoken"],
      ["💻 0 / 0 MB", null],
      ["🎮 –", null],
    ]);
  });

  it.each([
    [
      { displayMode: "complete" as const },
      "Die Antwort wird erzeugt und nach Fertigstellung vollständig eingeblendet …",
    ],
    [
      { held: true },
      "Die Antwort ist fertig und wird bis zum Abschluss der Handlungsaktualisierung zurückgehalten …",
    ],
  ])("holds the text back: %j", (props, notice) => {
    const session = runningSession();
    session.appendStreamChunk("geheim");
    view = renderView(liveReply({ session, ...props }));
    expect(view.root.textContent).toContain(notice);
    expect(view.root.textContent).not.toContain("geheim");
  });

  it("shows the private-thought check while the guard is on", () => {
    const session = runningSession();
    session.appendStreamChunk("geheim");
    session.privateContextGuard.value = true;
    view = renderView(liveReply({ session, language: "en" }));
    expect(view.root.textContent).toContain("ZANTO is checking the completed response");
  });

  it("cancels, then disables its buttons", () => {
    const session = runningSession();
    view = renderView(liveReply({ session }));
    view.update(() => {
      view.button("■ Abbrechen").click();
    });
    expect(session.generationCancelledByUser.value).toBe(true);
    expect(view.root.textContent).toContain("Wird abgebrochen");
    expect(view.button("■ Abbrechen").disabled).toBe(true);
    expect(view.button("Zeitvertreib").disabled).toBe(true);
  });

  it("warns in the warning style and shows streamed speech", () => {
    const session = runningSession();
    const systemInfo = {
      ...INITIAL_SYSTEM_INFO,
      vram_used: 7_900,
      vram_total: 8_000,
      vram_available: true,
    };
    const speech = { active: true, playing: false, queued: 3, hint: "Satzweise" };
    view = renderView(liveReply({ session, systemInfo, speech, language: "en" }));
    const health = view.root.querySelector(".generation-health")!;
    expect(health.classList.contains("is-warning")).toBe(true);
    expect(health.textContent).toBe("⚠️ VRAM is nearly full – RAM/CPU fallback may be occurring.");
    expect(view.root.textContent).toContain("🎮 7,900 / 8,000 MB");
    expect(view.root.textContent).toContain("🔊 TTS: waiting · 3 queued");
  });
});

describe("the other readouts", () => {
  it("shows the system monitor's box", () => {
    const session = runningSession();
    session.generatedTokenCount.value = 40;
    session.generatedTokenCountExact.value = true;
    view = renderView(
      <GenerationMonitorBlock
        session={session}
        systemInfo={INITIAL_SYSTEM_INFO}
        language="en"
        onPlay={vi.fn()}
      />,
    );
    const text = view.root.textContent;
    expect(text).toContain("ACTIVE GENERATION");
    expect(text).toContain("Mira · Preparing request");
    expect(text).toContain("📤 40 / 300");
    expect(text).toContain("⏳TTFT —");
    expect(view.button("■ Cancel generation").disabled).toBe(false);
  });

  it("shows the theater's line", () => {
    const session = runningSession();
    session.appendStreamChunk("a");
    view = renderView(<TheaterProgressLine session={session} language="de" onPlay={vi.fn()} />);
    expect(view.root.textContent).toBe("00:00 · ≈1 / 300 Tokens · — tok/s Zeitvertreib");
  });
});
