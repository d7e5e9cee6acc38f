// The app-wide player input mode: in "classic" the model sees a player's turn as typed, in
// "strict" only its spoken and observable passages.

export type InputMode = "classic" | "strict";

export function parseInputMode(value: unknown): InputMode | undefined {
  return value === "classic" || value === "strict" ? value : undefined;
}
