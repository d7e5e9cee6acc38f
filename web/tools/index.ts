// The tools, theater, speech and pictures: what other features may import.

export {
  DEFAULT_NARRATOR_VOICE,
  DEFAULT_ROLE_VOICE,
  MAX_CONTINUATION_REQUESTS,
  MAX_THEATER_MESSAGES,
  MAX_THEATER_ROLES,
  normalizeTheaterRole,
  normalizeTheaterSession,
  THEATER_MESSAGE_MAX_CHARS,
  type TheaterCompletionState,
  type TheaterMessage,
  type TheaterRole,
  type TheaterSession,
} from "./theater-records";
