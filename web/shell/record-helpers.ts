// Small readers that every record normaliser shares. None of them throws: stored data is
// whatever an older version, a backup or a hand edit left behind.

export type JsonObject = Record<string, unknown>;

export const EPOCH_ISO = "1970-01-01T00:00:00.000Z";
export const IMAGE_DATA_URL_MAX_CHARS = 45_000_000;
const IMAGE_DATA_URL_PREFIX = /^data:image\/(?:png|jpeg|webp);base64,/i;

export function isObject(value: unknown): value is JsonObject {
  return typeof value === "object" && value !== null;
}

/** An object as JSON reads it: no array, no class instance. */
export function isPlainObject(value: unknown): value is JsonObject {
  return isObject(value) && Object.getPrototypeOf(value) === Object.prototype;
}

/** An array as JSON reads it. */
export function isPlainArray(value: unknown): value is unknown[] {
  return Array.isArray(value) && Object.getPrototypeOf(value) === Array.prototype;
}

/** Whether `stored` holds exactly `normalized`: the same members, in any order, alike. */
function isSameValue(stored: unknown, normalized: unknown): boolean {
  if (Object.is(stored, normalized)) return true;
  if (isPlainArray(normalized)) {
    if (!isPlainArray(stored) || stored.length !== normalized.length) return false;
    return normalized.every((item, index) => isSameValue(stored[index], item));
  }
  if (!isPlainObject(stored) || !isPlainObject(normalized)) return false;
  let count = 0;
  for (const key in stored) {
    if (!Object.hasOwn(normalized, key) || !isSameValue(stored[key], normalized[key])) return false;
    count += 1;
  }
  return count === Object.keys(normalized).length;
}

/**
 * The stored value itself when it holds exactly its normal form, else the normal form. A load
 * reads tens of thousands of records that are stored as they were written; keeping the objects
 * parsed from the stored text spares a copy of each, and a record that is its stored element
 * is known to write as it. Normalisers that keep the stored parts they do not change let the
 * check end at the first member that is the same object.
 */
export function storedUnlessChanged<T>(stored: unknown, normalized: T): T {
  return isSameValue(stored, normalized) ? (stored as T) : normalized;
}

/** A non-blank string trimmed, else undefined. */
export function trimmedId(value: unknown): string | undefined {
  if (typeof value !== "string") return undefined;
  const id = value.trim();
  return id === "" ? undefined : id;
}

/**
 * Ids and keys that name a member of every plain object ("__proto__", "constructor", ...) would
 * reach that member instead of a stored entry when used as a property name, so records refuse
 * them.
 */
export function isSafeKey(key: string): boolean {
  return !(key in Object.prototype);
}

/** The own entry of a map loaded from stored data, never an inherited member. */
export function ownEntry<T>(map: Readonly<Record<string, T>>, key: string): T | undefined {
  return Object.hasOwn(map, key) ? map[key] : undefined;
}

/**
 * The text cut to at most `maxLength` UTF-16 units. A cut that would split a character written
 * as a surrogate pair drops its lone first half, so a cut text never ends in half a character.
 */
export function cutText(value: string, maxLength: number): string {
  if (value.length <= maxLength) return value;
  const last = value.charCodeAt(maxLength - 1);
  const splitsPair = maxLength > 0 && last >= 0xd800 && last <= 0xdbff;
  return value.slice(0, splitsPair ? maxLength - 1 : maxLength);
}

/** The value converted to a number and limited to min ... max, unrounded; else the fallback. */
export function clampNumber(value: unknown, min: number, max: number, fallback: number): number {
  const number = Number(value);
  if (!Number.isFinite(number)) return fallback;
  return Math.min(max, Math.max(min, number));
}

export function normalizeIsoTime(value: unknown, fallback = ""): string {
  if (typeof value !== "string" || value.trim() === "") return fallback;
  const time = Date.parse(value);
  return Number.isNaN(time) ? fallback : new Date(time).toISOString();
}

export function normalizeImageDataUrl(value: unknown): string {
  return typeof value === "string" &&
    value.length <= IMAGE_DATA_URL_MAX_CHARS &&
    IMAGE_DATA_URL_PREFIX.test(value)
    ? value
    : "";
}

function parseJson(text: string | null | undefined): unknown {
  if (!text) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

/**
 * Each element of a stored list through the normaliser, refused elements dropped: the stored
 * list itself when the normaliser keeps every element as it is.
 */
export function normalizeEach<T>(
  list: readonly unknown[],
  normalize: (value: unknown) => T | null,
): T[] {
  let normalized: T[] | null = isPlainArray(list) ? null : [];
  for (let index = 0; index < list.length; index++) {
    const item = list[index];
    const record = normalize(item);
    if (normalized === null) {
      if (record === item) continue;
      normalized = list.slice(0, index) as T[];
    }
    if (record !== null) normalized.push(record);
  }
  return normalized ?? (list as T[]);
}

/** A stored JSON array, each element through the normaliser; refused elements are dropped. */
export function parseRecordList<T>(
  text: string | null | undefined,
  normalize: (value: unknown) => T | null,
): T[] {
  const value = parseJson(text);
  if (!Array.isArray(value)) return [];
  return normalizeEach(value, normalize);
}

/** A stored JSON object (an array counts), else the fallback. */
export function parseJsonObject(text: string | null | undefined, fallback: object): object {
  const value = parseJson(text);
  return isObject(value) ? value : fallback;
}

/** Drops elements without an id and every later element whose id was already seen. */
export function dedupeById<T extends { id?: unknown }>(list: readonly T[]): T[] {
  const seen = new Set<unknown>();
  return list.filter((record) => {
    if (typeof record.id !== "string" || record.id === "" || seen.has(record.id)) return false;
    seen.add(record.id);
    return true;
  });
}

/** The stored choice when it is one of `choices`, else the fallback. */
export function oneOf<T extends string>(choices: readonly T[], value: unknown, fallback: T): T {
  return choices.find((choice) => choice === value) ?? fallback;
}
