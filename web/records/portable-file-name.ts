// The part of a portable file's name taken from a record's name: normalised, without the
// characters file systems refuse, white space as "_", at most 90 characters.

const FILE_NAME_MAX_CHARS = 90;

export function portableFileNamePart(name: string, fallback: string): string {
  const cleaned = name
    .normalize("NFKC")
    // eslint-disable-next-line no-control-regex -- control characters are what is removed
    .replace(/[<>:"/\\|?*\u0000-\u001f]+/g, "-")
    .replace(/\s+/g, "_")
    .replace(/^[._-]+|[._-]+$/g, "");
  const cut = codePointPrefix(cleaned, FILE_NAME_MAX_CHARS);
  return cut === "" ? fallback : cut;
}

/** Characters as a person counts them: Unicode code points. */
export function codePointLength(text: string): number {
  let count = 0;
  for (let index = 0; index < text.length; index++) {
    // A high surrogate followed by a low one is one character outside the Basic Plane.
    const unit = text.charCodeAt(index);
    if (unit >= 0xd800 && unit <= 0xdbff && isLowSurrogate(text.charCodeAt(index + 1))) index++;
    count++;
  }
  return count;
}

function isLowSurrogate(unit: number): boolean {
  return unit >= 0xdc00 && unit <= 0xdfff;
}

/** The first `max` code points. */
export function codePointPrefix(text: string, max: number): string {
  let end = 0;
  for (let count = 0; count < max && end < text.length; count++) {
    const unit = text.charCodeAt(end);
    end += unit >= 0xd800 && unit <= 0xdbff && isLowSurrogate(text.charCodeAt(end + 1)) ? 2 : 1;
  }
  return text.slice(0, end);
}
