// Whether the two local helper servers answer: the picture server (any answer counts, the probe
// cannot read a cross-origin status) and the speech server (a 2xx answer that says "ready").
import { normalizeServiceUrl } from "../shell/service-url";
import { fetchWithTimeout } from "./fetch-with-timeout";

export const HELPER_PROBE_TIMEOUT_MS = 1_000;
export const DEFAULT_IMAGE_SERVER_URL = "http://127.0.0.1:8188";
export const DEFAULT_SPEECH_SERVER_URL = "http://127.0.0.1:7851";

export type HelperService = "comfy" | "tts";

/** What the health poll reads of the picture and speech features. */
export interface HelperServers {
  /** The picture settings' address as stored. */
  imageServerUrl: () => string;
  /** The speech settings' address as stored. */
  speechServerUrl: () => string;
  /** The speech output is "idle" or "error", so a probe cannot disturb it. */
  speechIdle: () => boolean;
  isServiceAllowed: (service: HelperService, url: string) => boolean;
}

export async function probeImageServer(baseUrl: string): Promise<boolean> {
  try {
    await fetchWithTimeout(`${baseUrl}/system_stats`, { mode: "no-cors" }, HELPER_PROBE_TIMEOUT_MS);
    return true;
  } catch {
    return false;
  }
}

export async function probeSpeechServer(baseUrl: string): Promise<boolean> {
  try {
    const response = await fetchWithTimeout(
      `${baseUrl}/api/ready`,
      { cache: "no-store" },
      HELPER_PROBE_TIMEOUT_MS,
    );
    return response.ok && (await response.text()).trim().toLowerCase().includes("ready");
  } catch {
    return false;
  }
}

/** Starts both probes without waiting; each reports into its own cell when it ends. */
export function probeHelperServers(
  servers: HelperServers,
  report: { comfyOnline: (online: boolean) => void; ttsOnline: (online: boolean) => void },
): void {
  const imageUrl = normalizeServiceUrl(servers.imageServerUrl(), DEFAULT_IMAGE_SERVER_URL);
  if (servers.isServiceAllowed("comfy", imageUrl)) {
    void probeImageServer(imageUrl).then(report.comfyOnline);
  } else {
    report.comfyOnline(false);
  }
  if (!servers.speechIdle()) return;
  const speechUrl = normalizeServiceUrl(servers.speechServerUrl(), DEFAULT_SPEECH_SERVER_URL);
  if (servers.isServiceAllowed("tts", speechUrl)) {
    void probeSpeechServer(speechUrl).then(report.ttsOnline);
  } else {
    report.ttsOnline(false);
  }
}
