/** The version the page shows; the native side's configuration carries the same number. */
export const APP_VERSION = "3.5.9";

/** The version text that files and backups carry. */
export const APP_VERSION_TEXT = `v${APP_VERSION}`;
