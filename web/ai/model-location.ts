// Where a chosen model file lies, for the remembered model folder.

export function isGgufPath(path: string): boolean {
  return path.trim().toLowerCase().endsWith(".gguf");
}

/**
 * The folder of a file path: cut at the last "/" or "\" (trailing ones ignored). A file on a
 * root keeps the root with its separator ("C:\", "/"); a bare name has no folder.
 */
export function folderOf(path: string): string | null {
  const trimmed = path.trim().replace(/[\\/]+$/, "");
  const cut = Math.max(trimmed.lastIndexOf("/"), trimmed.lastIndexOf("\\"));
  if (cut < 0) return null;
  if (cut === 0) return trimmed.slice(0, 1);
  if (cut === 2 && /^[A-Za-z]:$/.test(trimmed.slice(0, 2))) return trimmed.slice(0, 3);
  return trimmed.slice(0, cut);
}
