import { describe, expect, it, vi } from "vitest";
import { useTransport } from "./bridge";
import { createFakeTransport } from "./fake-transport";
import { appWindow } from "./host-window";

describe("appWindow close requests", () => {
  it("registers with the window, hears each request and the session end, and stops after unlistening", async () => {
    const transport = createFakeTransport({
      "plugin:event|listen": () => 7,
      "plugin:event|unlisten": () => null,
    });
    useTransport(transport);
    const handler = vi.fn();

    const unlisten = await appWindow.onCloseRequested(handler);
    transport.emit("close-requested");
    transport.emit("session-end");
    expect(handler.mock.calls).toEqual([["close"], ["session-end"]]);

    await unlisten();
    transport.emit("close-requested");
    transport.emit("session-end");
    expect(handler).toHaveBeenCalledTimes(2);
    expect(transport.calls).toEqual([
      { name: "plugin:event|listen", args: { event: "close-requested" } },
      { name: "plugin:event|unlisten", args: { event: "close-requested", eventId: 7 } },
    ]);
  });
});
