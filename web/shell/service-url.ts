// The address of a local helper server (pictures, speech) as the settings store it. Only http
// and https are ever contacted; anything else falls back to the server's default address.

export function normalizeServiceUrl(text: unknown, fallback: string): string {
  if (typeof text !== "string") return fallback;
  let url: URL;
  try {
    url = new URL(text.trim());
  } catch {
    return fallback;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return fallback;
  return url.href.endsWith("/") ? url.href.slice(0, -1) : url.href;
}
