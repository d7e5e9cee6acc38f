// The rule before anything reaches the speech or picture server: local addresses freely, any
// other only over HTTPS without credentials, and only after the user trusted that service and
// address once in this run. Trust lives in memory only, so every start asks again.
import type { AppDialogOptions } from "../../shell/dialogs";
import { loadExternalServiceStrings } from "./external-service-texts";

export type OutsideService = "tts" | "comfy";

const LOCAL_HOSTS: ReadonlySet<string> = new Set([
  "localhost",
  "127.0.0.1",
  "::1",
  "[::1]",
  "0.0.0.0",
]);

/** An absolute http or https address without user name or password, else null. */
export function parseServiceUrl(text: unknown): URL | null {
  if (typeof text !== "string") return null;
  let url: URL;
  try {
    url = new URL(text.trim());
  } catch {
    return null;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return null;
  if (url.username !== "" || url.password !== "") return null;
  return url;
}

function isLocalHost(url: URL): boolean {
  return LOCAL_HOSTS.has(url.hostname.toLowerCase());
}

export function isLocalServiceUrl(text: unknown): boolean {
  const url = parseServiceUrl(text);
  return url !== null && isLocalHost(url);
}

/** True for a usable address on another computer; the settings show the HTTPS hint then. */
export function isRemoteServiceUrl(text: unknown): boolean {
  const url = parseServiceUrl(text);
  return url !== null && !isLocalHost(url);
}

function withoutTrailingSlash(href: string): string {
  return href.endsWith("/") ? href.slice(0, -1) : href;
}

/** "{service}:{normalised address}", or "" for an address that is not usable. */
export function serviceTrustKey(service: OutsideService, text: unknown): string {
  const url = parseServiceUrl(text);
  return url === null ? "" : `${service}:${withoutTrailingSlash(url.href)}`;
}

export interface ServicePolicyDeps {
  /** The interface language of the refusals and questions. */
  language: () => string;
  showMessage: (text: string, options?: AppDialogOptions) => Promise<void>;
  showConfirm: (text: string, options?: AppDialogOptions) => Promise<boolean>;
}

export interface ServicePolicy {
  /** The trust keys confirmed in this run; it only grows. */
  readonly confirmedServiceOrigins: ReadonlySet<string>;
  /** No dialog: local, or HTTPS and confirmed in this run. */
  readonly isServiceUrlTrusted: (service: OutsideService, text: string) => boolean;
  /** The gate before every transfer; a false answer has been explained to the user already. */
  readonly confirmExternalService: (service: OutsideService, text: string) => Promise<boolean>;
}

export function createServicePolicy(deps: ServicePolicyDeps): ServicePolicy {
  const confirmed = new Set<string>();

  function isServiceUrlTrusted(service: OutsideService, text: string): boolean {
    const url = parseServiceUrl(text);
    if (url === null) return false;
    if (isLocalHost(url)) return true;
    return url.protocol === "https:" && confirmed.has(serviceTrustKey(service, text));
  }

  /** The refusal's message is open by the time the caller hears the answer. */
  async function refuse(): Promise<false> {
    const strings = await loadExternalServiceStrings(deps.language());
    if (strings !== null) {
      void deps.showMessage(strings.insecure, { title: strings.title, kind: "error" });
    }
    return false;
  }

  async function confirmExternalService(service: OutsideService, text: string): Promise<boolean> {
    const url = parseServiceUrl(text);
    if (url === null) return refuse();
    if (isLocalHost(url)) return true;
    if (url.protocol !== "https:") return refuse();
    const key = serviceTrustKey(service, text);
    if (confirmed.has(key)) return true;
    const strings = await loadExternalServiceStrings(deps.language());
    if (strings === null) return false;
    const question = service === "tts" ? strings.ttsConfirm : strings.comfyConfirm;
    const trusted = await deps.showConfirm(question.replaceAll("{host}", url.host), {
      title: strings.title,
      kind: "warning",
    });
    if (trusted) confirmed.add(key);
    return trusted;
  }

  return { confirmedServiceOrigins: confirmed, isServiceUrlTrusted, confirmExternalService };
}
