// The composer's text box. The waiting-time games find it by this selector: key presses typed
// there may still steer a game, unlike those in every other field.
export const CHAT_INPUT_CLASS = "chat-input";
export const CHAT_INPUT_SELECTOR = `textarea.${CHAT_INPUT_CLASS}`;
