// The limits a stored message is held to, shared by its normaliser and by the check that a
// stored message already keeps them.

export const MAX_VARIANTS_PER_MESSAGE = 100;
export const MAX_TOKENS = 1_000_000;
export const MAX_CONTINUATIONS = 1_000;
export const ID_MAX_CHARS = 180;
export const SENDER_PROFILE_ID_MAX_CHARS = 180;
export const SENDER_NAME_MAX_CHARS = 200;
export const FINISH_REASON_MAX_CHARS = 64;
