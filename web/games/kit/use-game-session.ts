import { useLayoutEffect, useMemo } from "preact/hooks";
import { useLatest } from "./use-latest";

/** What a game's session offers its view: key handlers and, for games with a clock, a stop. */
export interface KeyedGameSession {
  handleKey: (event: KeyboardEvent) => void;
  handleKeyUp?: (event: KeyboardEvent) => void;
  dispose?: () => void;
}

/**
 * Keeps one session for as long as the game is shown: created once, its record callback always
 * reaching the latest props, the window's keys routed to it (in the capture phase, ahead of the
 * page, unless the game reads keys as they bubble) and disposed when the game closes. The keys
 * are routed as soon as the game is in the page, not after its first paint: a key pressed the
 * moment the board appears belongs to the game.
 */
export function useGameSession<Session extends KeyedGameSession, Args extends unknown[]>(
  create: (record: (...args: Args) => void) => Session,
  onRecord: (...args: Args) => void,
  phase: "capture" | "bubble" = "capture",
): Session {
  const record = useLatest(onRecord);
  const build = useLatest(create);
  const session = useMemo(
    () =>
      build.current((...args) => {
        record.current(...args);
      }),
    [build, record],
  );
  useLayoutEffect(() => {
    const capture = phase === "capture";
    const { handleKey, handleKeyUp } = session;
    window.addEventListener("keydown", handleKey, capture);
    if (handleKeyUp) window.addEventListener("keyup", handleKeyUp, capture);
    return () => {
      window.removeEventListener("keydown", handleKey, capture);
      if (handleKeyUp) window.removeEventListener("keyup", handleKeyUp, capture);
      session.dispose?.();
    };
  }, [session, phase]);
  return session;
}
