import { invoke } from "../bridge";
import type { AppDialogOptions } from "../dialogs";
import { openUrl } from "../host-opener";
import { TRUSTED_LINKS, type TrustedLinkKey } from "../trusted-links";
import {
  failureText,
  linkFallbackCase,
  linkFailureMessage,
  type LinkFailure,
} from "./trusted-link-failure";

export interface TrustedLinkOpenerDeps {
  readonly showMessage: (message: string, options?: AppDialogOptions) => Promise<void>;
  readonly language: () => string;
  /** The help's title, which heads every link failure box. */
  readonly helpTitle: () => string;
}

export type OpenTrustedLink = (key: TrustedLinkKey) => Promise<void>;

const CONSOLE_LINE = "Could not open trusted help URL:";

/**
 * Opens one trusted page in the browser: the native side gets the key only; the window's opener
 * gets the address only when the native side lacks the command or refuses the web-site pages.
 * Never fails: every failure ends in a message box.
 */
export function createTrustedLinkOpener(deps: TrustedLinkOpenerDeps): OpenTrustedLink {
  const report = async (failure: LinkFailure) => {
    await deps.showMessage(linkFailureMessage(failure), {
      title: deps.helpTitle(),
      kind: "error",
    });
  };
  return async (key) => {
    const url: string = TRUSTED_LINKS[key];
    let nativeError: string;
    try {
      await invoke<null>("open_trusted_url", { target: key });
      return;
    } catch (error) {
      nativeError = failureText(error);
    }
    const language = deps.language();
    const kind = linkFallbackCase(key, nativeError);
    if (!kind) {
      console.error(CONSOLE_LINE, nativeError);
      await report({ url, language, nativeError });
      return;
    }
    try {
      await openUrl(url);
    } catch (error) {
      const openerError = failureText(error);
      console.error(CONSOLE_LINE, nativeError, openerError);
      await report({ url, language, nativeError, fallback: { kind, openerError } });
    }
  };
}
