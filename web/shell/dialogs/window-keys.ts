export interface WindowKeysDeps {
  readonly closeTopOverlay: () => boolean;
  readonly isFullscreen: () => boolean;
  /** Asks whether to quit and quits on yes. */
  readonly quitApp: () => void;
}

export interface WindowKeys {
  /** For the window's keydown listener in the capture phase, so it sees keys before any field. */
  readonly handleWindowKeydown: (event: KeyboardEvent) => void;
  /** Every key press counts as user activity (the automatic lock restarts its timer on it). */
  readonly onUserActivity: (listener: () => void) => () => void;
  /** Alt+Enter runs this; the appearance settings own full screen. */
  readonly setFullscreenToggle: (toggle: () => void) => void;
}

function stop(event: KeyboardEvent): void {
  event.preventDefault();
  event.stopPropagation();
}

export function createWindowKeys(deps: WindowKeysDeps): WindowKeys {
  const activityListeners = new Set<() => void>();
  let toggleFullscreen: (() => void) | null = null;

  return {
    handleWindowKeydown(event) {
      for (const listener of activityListeners) listener();
      if (
        event.key === "Enter" &&
        event.altKey &&
        !event.ctrlKey &&
        !event.metaKey &&
        !event.shiftKey
      ) {
        stop(event);
        if (!event.repeat) toggleFullscreen?.();
        return;
      }
      // Repeats of a held Escape must not close one overlay after another.
      if (event.key !== "Escape" || event.repeat || event.defaultPrevented) return;
      if (deps.closeTopOverlay()) {
        stop(event);
      } else if (deps.isFullscreen()) {
        stop(event);
        deps.quitApp();
      }
    },
    onUserActivity(listener) {
      activityListeners.add(listener);
      return () => {
        activityListeners.delete(listener);
      };
    },
    setFullscreenToggle(toggle) {
      toggleFullscreen = toggle;
    },
  };
}
