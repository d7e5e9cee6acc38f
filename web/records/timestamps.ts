// Message time stamps are display strings made once, in the UI locale, when a message is
// created (formatTimestamp); they are never reformatted. Reading one back is only needed to
// date old chats.

const STAMP = /(\d{1,2}):(\d{2})\s*[–-]\s*(\d{1,2})[./-](\d{1,2})[./-](\d{4})/;

/** The ISO form of a message stamp read as local time, or "" when it names no real moment. */
export function parseDisplayTimestamp(text: unknown): string {
  if (typeof text !== "string") return "";
  const match = STAMP.exec(text);
  if (!match) return "";
  const [hour, minute, day, month, year] = match.slice(1).map(Number) as [
    number,
    number,
    number,
    number,
    number,
  ];
  const date = new Date(year, month - 1, day, hour, minute, 0);
  const exact =
    date.getFullYear() === year &&
    date.getMonth() === month - 1 &&
    date.getDate() === day &&
    date.getHours() === hour &&
    date.getMinutes() === minute;
  return exact ? date.toISOString() : "";
}
