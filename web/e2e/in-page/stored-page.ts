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
    call: async (name, given, sending) => {
      const args = await argsWithTexts(given, sending);
      switch (name) {
        case "get_state":
          return store.get(String(args.key)) ?? null;
        case "get_state_pieces":
          return pieces.read(String(args.key), store.get(String(args.key)) ?? null);
        case "hold_state_pieces":
          return pieces.hold(args);
        case "save_state_pieces":
          for (const { key, value } of pieces.join(args)) store.set(key, value);
          return null;
        case "data_protection_status":
          return { protected: false, unlocked: false };
        case "get_system_info":
          return MACHINE_FIGURES;
        default:
          return more(name, args) ?? null;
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
