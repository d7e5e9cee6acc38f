import { useEffect, useMemo } from "preact/hooks";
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
 * page, unless the game reads keys as they bubble) and disposed when the game closes.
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
  useEffect(() => {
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
