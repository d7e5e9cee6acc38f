import source from "./trusted-links.json";

/** The pages ZANTO opens in the browser, by key; the native side reads the same file. */
export const TRUSTED_LINKS = source.links;

export type TrustedLinkKey = keyof typeof TRUSTED_LINKS;

export function isTrustedLinkKey(key: string): key is TrustedLinkKey {
  return Object.hasOwn(TRUSTED_LINKS, key);
}
