import type { HostBridgeObject } from "./channel-transport";

interface QtChannel {
  objects: { host: HostBridgeObject };
}

declare global {
  interface Window {
    /** Set by the window when the page runs inside ZANTO. */
    qt?: { webChannelTransport: unknown };
    QWebChannel?: new (transport: unknown, ready: (channel: QtChannel) => void) => unknown;
  }
}

/** The window's host object, or null when the page runs outside ZANTO (a browser test). */
export function connectToHost(): Promise<HostBridgeObject | null> {
  const transport = window.qt?.webChannelTransport;
  // Loaded by the host page's own script element, ahead of the page's modules.
  const QWebChannel = window.QWebChannel;
  if (transport === undefined) return Promise.resolve(null);
  if (!QWebChannel) return Promise.reject(new Error("Qt's channel script did not load"));
  return new Promise((resolve) => {
    new QWebChannel(transport, (channel) => {
      resolve(channel.objects.host);
    });
  });
}
