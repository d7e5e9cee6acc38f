/** The version the page shows; the native side's configuration carries the same number. */
export const APP_VERSION = "3.5.9";
