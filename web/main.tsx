import { render } from "preact";
import { App } from "./shell/App";
import { useTransport } from "./shell/bridge";
import { createChannelTransport } from "./shell/channel-transport";
import { connectToHost } from "./shell/host-channel";
import { appWindow } from "./shell/host-window";

async function start(): Promise<void> {
  const host = await connectToHost();
  if (host) useTransport(createChannelTransport(host));
  const root = document.getElementById("app");
  if (root) render(<App />, root);
  // The window starts hidden so that the user never sees an empty frame: it is shown once the
  // page is rendered. (A hidden page gets no animation frames, so this cannot wait for one.)
  if (host) {
    await appWindow.show();
    await appWindow.setFocus();
  }
}

void start();
