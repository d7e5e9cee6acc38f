import type { CommandArgs, CommandName } from "./commands";
import type { CommandTransport } from "./transport";

let activeTransport: CommandTransport | null = null;

/** Chooses how commands reach the native side; called once at start-up, or by a test. */
export function useTransport(transport: CommandTransport): void {
  activeTransport = transport;
}

/**
 * Runs one native command. Rejects with the host's error text unchanged, so the German
 * messages of the native side reach the dialogs as they are.
 */
export async function invoke<T>(name: CommandName, args: CommandArgs = {}): Promise<T> {
  if (!activeTransport) throw new Error("No connection to the native side.");
  return (await activeTransport.call(name, args)) as T;
}
