// Whether a performance can be played, and if not, the first thing the user has to fix.
import type { TheaterSession } from "../theater-records";
import { theaterMessages, theaterStrings } from "./theater-strings";

/** The first setup problem as display text, or "" when the session can be played. */
export function theaterSetupError(session: TheaterSession, language: string): string {
  const strings = theaterStrings(language);
  if (session.roles.length < 2) return strings.needRoles;
  if (session.scenario.trim() === "") return strings.needScenario;
  if (session.openingText.trim() === "") return strings.needOpening;
  const incomplete = session.roles.some(
    (role) => role.name.trim() === "" || role.prompt.trim() === "",
  );
  return incomplete ? theaterMessages(language).roleIncomplete : "";
}
