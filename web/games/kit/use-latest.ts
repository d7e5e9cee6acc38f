import { useRef, type MutableRef } from "preact/hooks";

/** A ref that always holds the latest value, for callbacks of a game that outlives one render. */
export function useLatest<T>(value: T): MutableRef<T> {
  const ref = useRef(value);
  ref.current = value;
  return ref;
}
