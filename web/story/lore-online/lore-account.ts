import { codePointPrefix } from "../../records";
import { isObject } from "../../shell/record-helpers";
import { LORE_SERVICE } from "./lore-online-constants";

// The account link's replies as the view reads them. The access token itself never reaches the
// page: the native side keeps it in the system's credential store.

export interface LoreAccountState {
  connected: boolean;
  displayName: string;
  role: string;
}

export const DISCONNECTED_ACCOUNT: LoreAccountState = {
  connected: false,
  displayName: "",
  role: "",
};

function trimmedCut(value: unknown, max: number): string {
  return typeof value === "string" ? codePointPrefix(value.trim(), max) : "";
}

export function parseLoreAccountStatus(value: unknown): LoreAccountState {
  if (!isObject(value)) return DISCONNECTED_ACCOUNT;
  const user = isObject(value.user) ? value.user : {};
  return {
    connected: value.connected === true,
    displayName: trimmedCut(user.displayName, 80),
    role: trimmedCut(user.role, 20),
  };
}

export interface LoreLinkStart {
  deviceCode: string;
  userCode: string;
  expiresIn: number;
  /** Seconds between polls; 5 when the service named none. */
  interval: number;
}

const USER_CODE = /^[A-Z2-9]{4}-[A-Z2-9]{4}$/;

/** The begin reply, or the invalid-code failure. */
export function parseLinkStart(value: unknown): LoreLinkStart {
  const reply = isObject(value) ? value : {};
  const deviceCode = typeof reply.device_code === "string" ? reply.device_code : "";
  const userCode = typeof reply.user_code === "string" ? reply.user_code : "";
  const expiresIn = typeof reply.expires_in === "number" ? reply.expires_in : Number.NaN;
  if (
    deviceCode === "" ||
    !USER_CODE.test(userCode) ||
    !Number.isFinite(expiresIn) ||
    expiresIn < 60 ||
    expiresIn > 900
  ) {
    throw new Error(`${LORE_SERVICE} hat keinen gültigen Verbindungscode geliefert.`);
  }
  const interval =
    typeof reply.interval === "number" && Number.isFinite(reply.interval) ? reply.interval : 5;
  return { deviceCode, userCode, expiresIn, interval };
}

/** A poll reply: null while pending, the display name once connected; else a failure. */
export function parseLinkPoll(value: unknown): string | null {
  const reply = isObject(value) ? value : {};
  if (reply.status === "pending") return null;
  if (reply.status !== "connected") {
    throw new Error(`${LORE_SERVICE} hat einen unbekannten Verbindungsstatus geliefert.`);
  }
  return trimmedCut(reply.display_name, 80);
}
