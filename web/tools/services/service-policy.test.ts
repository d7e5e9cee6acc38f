import { describe, expect, it, vi } from "vitest";
import { EXTERNAL_SERVICE_STRINGS } from "./external-service-strings";
import {
  createServicePolicy,
  isLocalServiceUrl,
  isRemoteServiceUrl,
  serviceTrustKey,
} from "./service-policy";

function policyWith(answers: boolean[]) {
  const showMessage = vi.fn(() => Promise.resolve());
  const showConfirm = vi.fn(() => Promise.resolve(answers.shift() ?? false));
  const policy = createServicePolicy({
    language: () => "en",
    showMessage,
    showConfirm,
  });
  return { policy, showMessage, showConfirm };
}

describe("outside-service addresses", () => {
  it.each([
    ["http://localhost:1", true, false],
    ["http://127.0.0.1:7851", true, false],
    ["http://[::1]:8188", true, false],
    ["https://0.0.0.0", true, false],
    ["http://LOCALHOST", true, false],
    ["http://127.0.0.2", false, true],
    ["http://192.168.1.20:8188", false, true],
    ["https://example.com/api", false, true],
    ["https://user:pw@example.com", false, false],
    ["ftp://127.0.0.1", false, false],
    ["not a url", false, false],
  ])("%s: local %s, remote %s", (url, local, remote) => {
    expect(isLocalServiceUrl(url)).toBe(local);
    expect(isRemoteServiceUrl(url)).toBe(remote);
  });

  it.each([
    ["comfy", "https://example.com/api/", "comfy:https://example.com/api"],
    ["comfy", "HTTPS://Example.COM:443/api", "comfy:https://example.com/api"],
    ["tts", "https://example.com:8443/x?q=1#f", "tts:https://example.com:8443/x?q=1#f"],
    ["tts", "https://a:b@example.com", ""],
    ["tts", "nonsense", ""],
  ] as const)("trust key of %s %s", (service, url, key) => {
    expect(serviceTrustKey(service, url)).toBe(key);
  });
});

describe("confirmExternalService", () => {
  it.each([
    "http://127.0.0.2",
    "http://192.168.1.20:8188",
    "https://user:pw@example.com",
    "javascript:alert(1)",
  ])("refuses %s with the HTTPS message and asks nothing", async (url) => {
    const { policy, showMessage, showConfirm } = policyWith([true]);
    expect(await policy.confirmExternalService("comfy", url)).toBe(false);
    expect(showMessage).toHaveBeenCalledWith(EXTERNAL_SERVICE_STRINGS.en!.insecure, {
      title: "Remote service",
      kind: "error",
    });
    expect(showConfirm).not.toHaveBeenCalled();
  });

  it("passes local addresses on any port without a dialog", async () => {
    const { policy, showMessage, showConfirm } = policyWith([]);
    for (const url of ["http://localhost:9", "http://[::1]:1", "http://0.0.0.0:80"]) {
      expect(await policy.confirmExternalService("tts", url)).toBe(true);
      expect(policy.isServiceUrlTrusted("tts", url)).toBe(true);
    }
    expect(showMessage).not.toHaveBeenCalled();
    expect(showConfirm).not.toHaveBeenCalled();
  });

  it("asks once per service and address, remembers only a yes", async () => {
    const { policy, showConfirm } = policyWith([false, true, true, true]);
    const url = "https://example.com:8443/api";
    expect(policy.isServiceUrlTrusted("comfy", url)).toBe(false);
    expect(await policy.confirmExternalService("comfy", url)).toBe(false);
    expect(await policy.confirmExternalService("comfy", url)).toBe(true);
    expect(await policy.confirmExternalService("comfy", `${url}/`)).toBe(true);
    expect(policy.isServiceUrlTrusted("comfy", url)).toBe(true);
    expect(showConfirm).toHaveBeenCalledTimes(2);
    expect(showConfirm).toHaveBeenLastCalledWith(
      expect.stringContaining("ComfyUI is hosted at example.com:8443,"),
      { title: "Remote service", kind: "warning" },
    );

    // The other service, another path and another port are other targets.
    expect(policy.isServiceUrlTrusted("tts", url)).toBe(false);
    expect(await policy.confirmExternalService("tts", url)).toBe(true);
    expect(showConfirm).toHaveBeenLastCalledWith(
      expect.stringContaining("AllTalk is hosted at example.com:8443,"),
      expect.anything(),
    );
    expect(await policy.confirmExternalService("comfy", "https://example.com:8443/other")).toBe(
      true,
    );
    expect(showConfirm).toHaveBeenCalledTimes(4);
    expect([...policy.confirmedServiceOrigins]).toEqual([
      "comfy:https://example.com:8443/api",
      "tts:https://example.com:8443/api",
      "comfy:https://example.com:8443/other",
    ]);
  });

  it("never trusts plain HTTP on another computer, even without a dialog", () => {
    const { policy } = policyWith([]);
    expect(policy.isServiceUrlTrusted("comfy", "http://example.com")).toBe(false);
  });
});

describe("EXTERNAL_SERVICE_STRINGS", () => {
  it("has the six texts in all seven languages, each question with its host", () => {
    for (const code of ["de", "en", "fr", "es", "it", "pl", "nl"] as const) {
      const table = EXTERNAL_SERVICE_STRINGS[code]!;
      expect(Object.keys(table)).toEqual([
        "title",
        "insecure",
        "audioOrigin",
        "ttsConfirm",
        "comfyConfirm",
        "hint",
      ]);
      expect(table.ttsConfirm).toContain("{host}");
      expect(table.comfyConfirm).toContain("{host}");
    }
  });
});
