import { signal, type ReadonlySignal } from "@preact/signals";
import type { ComponentChildren } from "preact";
import { useEffect } from "preact/hooks";

// Parts of the page that load on first use: their code is a chunk of its own that the first
// screen does not parse. Each loads when it is first opened, or in idle time after the first
// paint, whichever comes first.

export interface PartOnFirstUse<T> {
  /** The part's module once it has loaded. */
  readonly module: ReadonlySignal<T | null>;
  /** Loads the module once; a failed load is tried again on the next call. */
  readonly load: () => Promise<void>;
}

export function partOnFirstUse<T>(importModule: () => Promise<T>): PartOnFirstUse<T> {
  const module = signal<T | null>(null);
  let loading: Promise<void> | null = null;
  return {
    module,
    load: () => {
      loading ??= importModule().then(
        (loaded) => {
          module.value = loaded;
        },
        (error: unknown) => {
          loading = null;
          console.error("Could not load a part of the page:", error);
        },
      );
      return loading;
    },
  };
}

/**
 * Loads the parts one after another in the page's idle time, from its first frame on. A hidden
 * page draws no frames: the window's start-up shows it first.
 */
export function loadInIdleTime(parts: readonly PartOnFirstUse<unknown>[]): void {
  const loadFrom = (index: number) => {
    const part = parts[index];
    if (!part) return;
    requestIdleCallback(() => {
      void part.load().then(() => {
        loadFrom(index + 1);
      });
    });
  };
  requestAnimationFrame(() => {
    loadFrom(0);
  });
}

interface OnFirstUseProps<T> {
  readonly part: PartOnFirstUse<T>;
  /** Whether the part is open; read here, so only this place follows it. */
  readonly isOpen: () => boolean;
  readonly children: (module: T) => ComponentChildren;
}

/**
 * The part's view once its module has loaded. Opened before that, the page's dimmed overlay
 * stands in its place until the module arrives, so the opening answers at once.
 */
export function OnFirstUse<T>({ part, isOpen, children }: OnFirstUseProps<T>) {
  const module = part.module.value;
  const waiting = module === null && isOpen();
  useEffect(() => {
    if (waiting) void part.load();
  }, [waiting, part]);
  if (module !== null) return <>{children(module)}</>;
  return waiting ? <div class="modal-overlay" aria-busy="true" /> : null;
}
