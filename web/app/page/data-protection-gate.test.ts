import { describe, expect, it, vi } from "vitest";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport } from "../../shell/fake-transport";
import { createDataProtectionGate, LOCKED_STORE_TEXT } from "./data-protection-gate";

function gateOver(answer: () => unknown) {
  useTransport(createFakeTransport({ data_protection_status: answer }));
  const reveal = vi.fn(() => Promise.resolve());
  return { gate: createDataProtectionGate(reveal), reveal };
}

describe("the data-protection gate at start-up", () => {
  it.each([
    ["an unprotected store", { protected: false, unlocked: false }],
    ["a protected, unlocked store", { protected: true, unlocked: true }],
  ])("lets the load go on for %s", async (_, status) => {
    const { gate, reveal } = gateOver(() => status);
    await expect(gate.checkDataProtectionAtStartup()).resolves.toBe(true);
    expect(gate.isBlockingScreenOpen()).toBe(false);
    expect(reveal).not.toHaveBeenCalled();
  });

  it.each([
    ["a protected, locked store", () => ({ protected: true, unlocked: false }), LOCKED_STORE_TEXT],
    [
      "a status it cannot read",
      () => {
        throw new Error("Der Datenschutzstatus ist vorübergehend nicht verfügbar.");
      },
      "Der Datenschutzstatus ist vorübergehend nicht verfügbar.",
    ],
  ])("stops the load at %s, shows why and reveals the window", async (_, answer, text) => {
    const { gate, reveal } = gateOver(answer);
    await expect(gate.checkDataProtectionAtStartup()).resolves.toBe(false);
    expect(gate.fatalText.value).toBe(text);
    expect(gate.isBlockingScreenOpen()).toBe(true);
    expect(reveal).toHaveBeenCalledOnce();
  });
});
