import type { CommandArgs, CommandName, ShellCommandName } from "./commands";
import type { CommandTransport, Sending, WindowEvent } from "./transport";

let activeTransport: CommandTransport | null = null;
const windowListeners = new Map<WindowEvent, Set<() => void>>();

/** Chooses how commands reach the native side; called once at start-up, or by a test. */
export function useTransport(transport: CommandTransport): void {
  activeTransport = transport;
  transport.listen((event) => {
    for (const listener of windowListeners.get(event) ?? []) listener();
  });
}

/**
 * Hands the call to the transport. Not an async function: its frame would hold `args`, a
 * backup's whole text among them, until the answer came.
 */
function call(name: string, args: CommandArgs, sending?: Sending): Promise<unknown> {
  if (!activeTransport) return Promise.reject(new Error("No connection to the native side."));
  return activeTransport.call(name, args, sending);
}

/**
 * Runs one native command; `sending` chooses how its long texts travel. Rejects with the host's
 * error text unchanged, so the German messages of the native side reach the dialogs as they are.
 */
export function invoke<T>(
  name: CommandName,
  args: CommandArgs = {},
  sending: Sending = {},
): Promise<T> {
  return call(name, args, sending) as Promise<T>;
}

/** Runs one of the window's own commands; for the host-* modules. */
export function invokeShell<T>(name: ShellCommandName, args: CommandArgs = {}): Promise<T> {
  return call(name, args) as Promise<T>;
}

/** Hears `event` of the window until the returned function is called. */
export function onWindowEvent(event: WindowEvent, listener: () => void): () => void {
  const listeners = windowListeners.get(event) ?? new Set();
  windowListeners.set(event, listeners.add(listener));
  return () => listeners.delete(listener);
}
