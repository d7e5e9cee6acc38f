import type { CommandArgs } from "./commands";
import { argsWithTexts, CommandError, type CommandTransport, type WindowEvent } from "./transport";

export type FakeHandler = (args: CommandArgs) => unknown;

export interface FakeTransport extends CommandTransport {
  readonly calls: { name: string; args: CommandArgs }[];
  /** Reports a window event as the host would. */
  emit(event: WindowEvent): void;
}

/**
 * An in-memory native side for tests. A handler answers by returning a value (or a promise) and
 * fails by throwing a text; unknown names fail like the real dispatcher does.
 */
export function createFakeTransport(handlers: Record<string, FakeHandler>): FakeTransport {
  const calls: { name: string; args: CommandArgs }[] = [];
  const listeners: ((event: WindowEvent) => void)[] = [];
  return {
    calls,
    listen(listener) {
      listeners.push(listener);
    },
    emit(event) {
      for (const listener of listeners) listener(event);
    },
    async call(name, given, sending) {
      const args = await argsWithTexts(given, sending);
      calls.push({ name, args });
      const handler = handlers[name];
      if (!handler) throw new CommandError(`Command ${name} not found`);
      try {
        return await handler(structuredClone(args));
      } catch (error) {
        throw new CommandError(error instanceof Error ? error.message : String(error));
      }
    },
  };
}
