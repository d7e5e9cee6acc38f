import { afterEach, describe, expect, it, vi } from "vitest";
import type { CharacterProfile } from "../../records";
import { lastAutoRun } from "./session-edits";
import { runProgressText } from "./stage-texts";
import { createTheaterHarness, hanging, reply } from "./theater-engine-fixture";
import { role, stagedSession, turn } from "./theater-fixture";
import { theaterStrings } from "./theater-strings";

afterEach(() => {
  vi.useRealTimers();
});

const DE = theaterStrings("de");

function character(id: string, name: string): CharacterProfile {
  return {
    id,
    name,
    prompt: `${name} spielt mit.`,
    avatar: "",
    voice: "",
    use_narrator: false,
    narrator_voice: "",
    first_message: "",
    authors_note: "",
  };
}

describe("opening the workspace", () => {
  it("creates the first performance and shows its setup", () => {
    const harness = createTheaterHarness(null, [], [character("c1", "Mira")]);
    harness.workspace.ensureActiveTheaterSession();
    expect(harness.theaterOpen.value).toBe(true);
    expect(harness.active().title).toBe("Aufführung 1");
    expect(harness.workspace.theaterView.value).toBe("setup");
    expect(harness.workspace.theaterSelectedCharacterId.value).toBe("c1");
  });

  it("opens a performance with turns on the stage", () => {
    const harness = createTheaterHarness(
      stagedSession({ messages: [turn("m1", "r_a", "Hallo.")] }),
      [],
    );
    harness.workspace.ensureActiveTheaterSession();
    expect(harness.workspace.theaterView.value).toBe("stage");
  });

  it("keeps one empty performance when the last one is deleted", async () => {
    const harness = createTheaterHarness(stagedSession(), []);
    await harness.workspace.deleteTheaterSession();
    expect(harness.sessions.value).toHaveLength(1);
    expect(harness.active()).toMatchObject({ title: "Aufführung 1", roles: [] });
  });
});

describe("the cast", () => {
  it("refuses a character twice and adds custom roles up to 16", async () => {
    const harness = createTheaterHarness(
      stagedSession({ roles: [] }),
      [],
      [character("c1", "Mira")],
    );
    harness.workspace.theaterSelectedCharacterId.value = "c1";
    await harness.workspace.addCharacterRole();
    await harness.workspace.addCharacterRole();
    expect(harness.showMessage).toHaveBeenCalledWith(DE.duplicateRole, {
      title: DE.title,
      kind: "info",
    });
    expect(harness.active().roles[0]).toMatchObject({
      name: "Mira",
      voice: "female_01.wav",
      narrator_voice: "male_01.wav",
      sourceCharacterId: "c1",
    });
    for (let i = 0; i < 20; i++) harness.workspace.addCustomRole();
    expect(harness.active().roles).toHaveLength(16);
    expect(harness.active().roles[1]?.name).toBe("Neue Rolle");
  });

  it("removes a role with its turns and keeps the next speaker in the cast", () => {
    const harness = createTheaterHarness(
      stagedSession({
        nextRoleIndex: 2,
        messages: [turn("m1", "r_c", "Cleo spricht."), turn("m2", "r_a", "Anna spricht.")],
      }),
      [],
    );
    harness.workspace.removeTheaterRole("r_c");
    expect(harness.active().roles.map((each) => each.id)).toEqual(["r_a", "r_b"]);
    expect(harness.active().messages.map((each) => each.id)).toEqual(["m2"]);
    expect(harness.active().nextRoleIndex).toBe(1);
  });

  it("makes the neighbour speak next when the next speaker moves", () => {
    const harness = createTheaterHarness(stagedSession({ nextRoleIndex: 0 }), []);
    harness.workspace.moveTheaterRole("r_a", 1);
    expect(harness.active().roles.map((each) => each.id)).toEqual(["r_b", "r_a", "r_c"]);
    expect(harness.active().nextRoleIndex).toBe(0);
  });

  it("takes the file name of a chosen voice and ignores a cancelled choice", async () => {
    const harness = createTheaterHarness(stagedSession(), []);
    harness.chooseVoiceFile.mockResolvedValueOnce("C:\\voices\\deep/anna.wav");
    await harness.workspace.chooseTheaterVoiceFile("r_a", true);
    await harness.workspace.chooseTheaterVoiceFile("r_a", false);
    expect(harness.active().roles[0]).toMatchObject({
      narrator_voice: "anna.wav",
      voice: "female_01.wav",
    });
  });
});

describe("options and turn actions", () => {
  it.each([
    ["45", 30_000],
    ["", 0],
    ["2.35", 2_350],
    ["abc", 900],
  ])("stores a delay field of %j as %d ms", (value, ms) => {
    const harness = createTheaterHarness(stagedSession(), []);
    harness.workspace.setDelayField(value);
    expect(harness.active().delayMs).toBe(ms);
  });

  it("deletes from a turn on and lets its role speak again", async () => {
    const harness = createTheaterHarness(
      stagedSession({
        nextRoleIndex: 0,
        messages: [
          turn("m1", "r_a", "Eins."),
          turn("m2", "r_b", "Zwei."),
          turn("m3", "r_c", "Drei."),
        ],
      }),
      [],
    );
    await harness.workspace.deleteTheaterMessagesFrom("m2");
    expect(harness.active().messages.map((each) => each.id)).toEqual(["m1"]);
    expect(harness.active().nextRoleIndex).toBe(1);
  });

  it("marks an edited cut turn complete and keeps an empty edit open", () => {
    const cut = { ...turn("m1", "r_a", "Eins"), completionState: "truncated" as const };
    const harness = createTheaterHarness(stagedSession({ messages: [cut] }), []);
    harness.workspace.startTheaterMessageEdit(cut);
    harness.workspace.theaterEditingText.value = "   ";
    harness.workspace.saveTheaterMessageEdit();
    expect(harness.workspace.theaterEditingMessageId.value).toBe("m1");
    harness.workspace.theaterEditingText.value = "  Eins, zwei.  ";
    harness.workspace.saveTheaterMessageEdit();
    expect(harness.active().messages[0]).toMatchObject({
      content: "Eins, zwei.",
      completionState: "complete",
    });
    expect(harness.workspace.theaterEditingMessageId.value).toBe("");
  });

  it("refuses the stage while the setup has a problem", () => {
    const harness = createTheaterHarness(stagedSession({ roles: [role("r_a", "Anna")] }), []);
    harness.workspace.openTheaterStage();
    expect(harness.workspace.theaterView.value).toBe("setup");
    expect(harness.engine.theaterError.value).toBe(DE.needRoles);
  });
});

describe("the automatic run", () => {
  it("plays the planned turns with their run marks and reports the finish", async () => {
    vi.useFakeTimers();
    const harness = createTheaterHarness(stagedSession({ autoPlay: true, maxAutoTurns: 3 }), [
      reply("<ZANTO_TURN>Anna grüßt.</ZANTO_TURN>"),
      reply("<ZANTO_TURN>Ben nickt.</ZANTO_TURN>"),
      reply("<ZANTO_TURN>Cleo lacht.</ZANTO_TURN>"),
    ]);
    const running = harness.autoRun.startTheaterAutoRun();
    expect(harness.engine.theaterAutoRunning.value).toBe(true);
    await vi.advanceTimersByTimeAsync(5_000);
    await running;
    const messages = harness.active().messages;
    expect(messages.map((each) => [each.autoRunIndex, each.autoRunPlannedTurns])).toEqual([
      [1, 3],
      [2, 3],
      [3, 3],
    ]);
    expect(new Set(messages.map((each) => each.autoRunId)).size).toBe(1);
    expect(harness.engine.theaterStatus.value).toBe(DE.autoFinished);
    expect(harness.engine.theaterAutoRunning.value).toBe(false);
    expect(runProgressText(DE, null, lastAutoRun(harness.active()))).toBe(
      "Automatiklauf: 3 / 3 · Beiträge 1–3",
    );
  });

  it("ends at once when stopped in the pause, keeping the turns so far", async () => {
    vi.useFakeTimers();
    const harness = createTheaterHarness(
      stagedSession({ autoPlay: true, maxAutoTurns: 3, delayMs: 10_000 }),
      [reply("<ZANTO_TURN>Anna grüßt.</ZANTO_TURN>"), hanging()],
    );
    const running = harness.autoRun.startTheaterAutoRun();
    await vi.advanceTimersByTimeAsync(500);
    expect(harness.active().messages).toHaveLength(1);
    harness.engine.stopTheater(true);
    await vi.advanceTimersByTimeAsync(100);
    await running;
    expect(harness.bodies).toHaveLength(1);
    expect(harness.engine.theaterStatus.value).toBe(DE.stopped);
    expect(harness.active().messages).toHaveLength(1);
  });

  it("ends with the failure of a turn that stores nothing", async () => {
    const harness = createTheaterHarness(stagedSession({ autoPlay: true, delayMs: 0 }), [
      reply("<ZANTO_TURN>Anna grüßt.</ZANTO_TURN>"),
      reply("<history>"),
      reply("<history>"),
    ]);
    await harness.autoRun.startTheaterAutoRun();
    expect(harness.active().messages).toHaveLength(1);
    expect(harness.engine.theaterError.value).toContain("zweimal verhindert");
    expect(harness.engine.theaterAutoRunning.value).toBe(false);
  });
});

describe("following the output", () => {
  function fakeHistory() {
    return {
      scrollTop: 500,
      scrollHeight: 1_000,
      querySelector: () => null,
      scrollTo: vi.fn(),
    };
  }

  it.each([
    [5, true],
    [4, false],
  ])("pauses after scrolling up %d px during a run: %s", (pixels, paused) => {
    const harness = createTheaterHarness(stagedSession(), []);
    const history = fakeHistory();
    harness.scroll.attachHistory(history);
    harness.engine.theaterAutoRunning.value = true;
    harness.scroll.onTheaterHistoryScroll();
    history.scrollTop -= pixels;
    harness.scroll.onTheaterHistoryScroll();
    expect(harness.scroll.theaterFollowPaused.value).toBe(paused);
  });
});
