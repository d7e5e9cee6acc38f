import type { AppWindow } from "../../app/startup";
import { createFakePieces } from "../../app/persistence/pieces-fixture";
import { useTransport } from "../../shell/bridge";
import { argsWithTexts } from "../../shell/transport";
import { MACHINE_FIGURES } from "../machine-figures";

// The native side played inside a harness page over a store of its own: state reads and
// saves go to `store`, the store is unprotected, the machine's figures are real ones, `more` answers whatever else the harness plays
// and every other call gets null. The window does at once what it is asked.

export function useStoreTransport(
  store: Map<string, string>,
  more: (name: string, args: Record<string, unknown>) => Promise<unknown> | undefined = () =>
    undefined,
): void {
  const pieces = createFakePieces();
  useTransport({
    listen: () => undefined,
    call: (name, given, sending) => {
      const args = argsWithTexts(given, sending);
      switch (name) {
        case "get_state":
          return Promise.resolve(store.get(String(args.key)) ?? null);
        case "get_state_pieces":
          return Promise.resolve(
            pieces.read(String(args.key), store.get(String(args.key)) ?? null),
          );
        case "hold_state_pieces":
          return Promise.resolve(pieces.hold(args));
        case "save_state_pieces":
          for (const { key, value } of pieces.join(args)) store.set(key, value);
          return Promise.resolve(null);
        case "data_protection_status":
          return Promise.resolve({ protected: false, unlocked: false });
        case "get_system_info":
          return Promise.resolve(MACHINE_FIGURES);
        default:
          return more(name, args) ?? Promise.resolve(null);
      }
    },
  });
}

const resolved = () => Promise.resolve();

export const readyWindow: AppWindow = {
  onCloseRequested: () => Promise.resolve(() => undefined),
  destroy: resolved,
  show: resolved,
  setFocus: resolved,
  setTheme: resolved,
  setFullscreen: resolved,
};
