// The page style sheet comes before any view's own rules.
import "./shell/frame";
import { render } from "preact";
import { useTransport } from "./shell/bridge";
import { createChannelTransport } from "./shell/channel-transport";
import { runEffectsWhileHidden } from "./shell/hidden-page-effects";
import { connectToHost } from "./shell/host-channel";
import { createPage, hostAppWindow, Page, workspaceViews } from "./app/page";

async function start(): Promise<void> {
  runEffectsWhileHidden();
  const host = await connectToHost();
  if (host) useTransport(createChannelTransport(host));
  const root = document.getElementById("app");
  // The window starts hidden; the page's start-up reveals it once it has drawn what it shows.
  if (root) render(<Page page={createPage(hostAppWindow(), workspaceViews.load)} />, root);
  // Read by the start-up benchmark, which splits the time to the first paint at these marks.
  performance.mark("zanto:first-render");
}

void start();
