import { describe, expect, it } from "vitest";
import { normalizeTheaterSession, type TheaterSession } from "./theater-records";

function role(id: string, extra: object = {}) {
  return { id, name: `Rolle ${id}`, prompt: "p", ...extra };
}

function turn(id: string, roleId: string, content = "Sie tritt ein.", extra: object = {}) {
  return { id, roleId, content, ...extra };
}

function load(value: object, language = "de"): TheaterSession {
  const session = normalizeTheaterSession({ id: "s", ...value }, language);
  if (!session) throw new Error("session dropped");
  return session;
}

describe("normalizeTheaterSession", () => {
  it.each([null, "s", [], {}, { id: "   " }, { id: 7 }])("drops %j", (value) => {
    expect(normalizeTheaterSession(value, "de")).toBeNull();
  });

  it("fills a bare session with the defaults of a new one", () => {
    expect(normalizeTheaterSession({ id: "  s1 " }, "de")).toEqual({
      id: "s1",
      title: "Aufführung",
      scenario: "",
      openingText: "",
      roles: [],
      messages: [],
      nextRoleIndex: 0,
      autoPlay: false,
      ttsEnabled: false,
      delayMs: 900,
      maxAutoTurns: 20,
      autoCompleteTurns: true,
      maxContinuationRequests: 2,
      useLorebook: true,
      nextInstruction: "",
    });
  });

  it("names defaults in English for every language but German", () => {
    const session = load({ title: " ", roles: [{ id: "r" }] }, "fr");
    expect([session.title, session.roles[0]?.name]).toEqual(["Performance", "New role"]);
  });

  it("keeps the first 16 roles and drops the turns of the others with them", () => {
    const roles = Array.from({ length: 20 }, (_, index) => role(`r${index}`));
    const session = load({
      roles,
      messages: [turn("m1", "r0"), turn("m2", "r17"), turn("m3", "r15")],
      nextRoleIndex: 7,
    });
    expect(session.roles).toHaveLength(16);
    expect(session.messages.map((message) => message.id)).toEqual(["m1", "m3"]);
    expect(session.nextRoleIndex).toBe(7);
  });

  it.each([
    [7, 3, 2],
    [-1, 3, 0],
    ["x", 3, 0],
    [1.5, 3, 2],
    [4, 0, 0],
  ])("reads nextRoleIndex %j with %i roles as %i", (stored, count, expected) => {
    const roles = Array.from({ length: count }, (_, index) => role(`r${index}`));
    expect(load({ roles, nextRoleIndex: stored }).nextRoleIndex).toBe(expected);
  });

  it("drops repeated role ids after the cut and repeated turn ids after the tail", () => {
    const session = load({
      roles: ["not a role", role("a"), role("a", { name: "Zweite" }), role("b")],
      messages: [turn("m", "a"), turn("m", "b"), turn("n", "b", "   "), turn("o", "missing")],
    });
    expect(session.roles.map((r) => r.name)).toEqual(["Rolle a", "Rolle b"]);
    expect(session.messages.map((m) => [m.id, m.roleId])).toEqual([["m", "a"]]);
  });

  it("keeps the last 2,000 turns", () => {
    const messages = Array.from({ length: 2_005 }, (_, index) => turn(`m${index}`, "a"));
    const session = load({ roles: [role("a")], messages });
    expect(session.messages).toHaveLength(2_000);
    expect(session.messages[0]?.id).toBe("m5");
  });

  it("reads a turn's run fields only when it belongs to a run", () => {
    const session = load({
      roles: [role("a")],
      messages: [
        turn("in-run", "a", "x", {
          autoRunId: " run ",
          autoRunIndex: 999,
          autoRunPlannedTurns: "x",
        }),
        turn("single", "a", "y", { autoRunIndex: 4, completionState: "truncated" }),
      ],
    });
    expect(
      session.messages.map((m) => [m.autoRunId, m.autoRunIndex, m.autoRunPlannedTurns]),
    ).toEqual([
      ["run", 200, 20],
      [null, null, null],
    ]);
    expect(session.messages.map((m) => m.completionState)).toEqual(["complete", "truncated"]);
  });

  it.each([
    ["delayMs", 40_000, 30_000],
    ["delayMs", "abc", 900],
    ["maxAutoTurns", 0, 1],
    ["maxContinuationRequests", 9, 5],
    ["autoCompleteTurns", 0, true],
    ["autoCompleteTurns", false, false],
    ["autoPlay", "yes", true],
  ])("reads %s %j as %j", (field, stored, expected) => {
    expect(load({ [field]: stored })[field as keyof TheaterSession]).toBe(expected);
  });

  it("cuts long texts", () => {
    const session = load({
      title: "t".repeat(200),
      scenario: "s".repeat(40_001),
      roles: [role("a", { name: "n".repeat(130), voice: "   " })],
      messages: [turn("m", "a", "c".repeat(30_001))],
    });
    expect(session.title).toHaveLength(160);
    expect(session.scenario).toHaveLength(40_000);
    expect(session.roles[0]?.name).toHaveLength(120);
    expect(session.roles[0]?.voice).toBe("female_01.wav");
    expect(session.messages[0]?.content).toHaveLength(30_000);
  });

  it("accepts its own output unchanged", () => {
    const session = load({
      title: "Der Ball",
      roles: [
        role("a", { avatar: "data:image/png;base64,AAAA", use_narrator: 1 }),
        { name: "ohne id" },
      ],
      messages: [turn("", "a"), turn("m", "a", "z", { autoRunId: "run", continuationCount: 2.6 })],
      nextRoleIndex: 1,
    });
    expect(normalizeTheaterSession(JSON.parse(JSON.stringify(session)), "de")).toEqual(session);
  });
});
