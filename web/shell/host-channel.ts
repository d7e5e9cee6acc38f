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

// The window serves Qt's own channel script beside the page.
const CHANNEL_SCRIPT = "/qwebchannel.js";

function loadChannelScript(): Promise<void> {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = CHANNEL_SCRIPT;
    script.onload = () => {
      resolve();
    };
    script.onerror = () => {
      reject(new Error(`${CHANNEL_SCRIPT} did not load`));
    };
    document.head.append(script);
  });
}

/** The window's host object, or null when the page runs outside ZANTO (a browser test). */
export async function connectToHost(): Promise<HostBridgeObject | null> {
  const transport = window.qt?.webChannelTransport;
  if (transport === undefined) return null;
  await loadChannelScript();
  const QWebChannel = window.QWebChannel;
  if (!QWebChannel) throw new Error(`${CHANNEL_SCRIPT} defined no QWebChannel`);
  return new Promise((resolve) => {
    new QWebChannel(transport, (channel) => {
      resolve(channel.objects.host);
    });
  });
}
