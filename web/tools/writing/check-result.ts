// The answer of every output validator of the writing tools.

export interface CheckResult {
  readonly valid: boolean;
  /** Empty when valid, else a short English reason for the log (and the enhancer's line). */
  readonly reason: string;
}

export const VALID: CheckResult = { valid: true, reason: "" };

export function invalid(reason: string): CheckResult {
  return { valid: false, reason };
}
