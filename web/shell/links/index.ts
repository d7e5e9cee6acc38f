export {
  createTrustedLinkOpener,
  type OpenTrustedLink,
  type TrustedLinkOpenerDeps,
} from "./open-trusted-link";
export { failureText } from "./trusted-link-failure";
export { UPDATE_LINK_LABELS } from "./update-link-labels";
