import { invokeShell } from "./bridge";

/**
 * Opens an address in the user's browser through the window's own opener. The window opens only
 * the trusted links and the lore account pages; any other address is refused with
 * "Not allowed to open url …".
 */
export async function openUrl(url: string): Promise<void> {
  await invokeShell<null>("plugin:opener|open_url", { url });
}
