// Record ids: the prefix, "_" and a random UUID; where the platform has no UUID source, the
// time in milliseconds and random base-36 letters stand in.
export function makeId(prefix: string): string {
  const uuid =
    typeof crypto !== "undefined" && typeof crypto.randomUUID === "function"
      ? crypto.randomUUID()
      : `${Date.now()}_${Math.random().toString(36).slice(2)}`;
  return `${prefix}_${uuid}`;
}
