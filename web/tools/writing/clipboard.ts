// Copies a text to the system clipboard. The window's engine refuses the asynchronous clipboard
// API to page scripts, while the document's copy command inside the user's click reaches the
// system clipboard; so the text goes through a hidden text box and that command.

export function copyToClipboard(text: string, doc: Document = document): boolean {
  if (text === "") return false;
  const focused = doc.activeElement instanceof HTMLElement ? doc.activeElement : null;
  const box = doc.createElement("textarea");
  box.value = text;
  box.setAttribute("readonly", "");
  box.style.position = "fixed";
  box.style.top = "0";
  box.style.left = "0";
  box.style.opacity = "0";
  doc.body.appendChild(box);
  box.select();
  let failure: unknown = null;
  try {
    // eslint-disable-next-line @typescript-eslint/no-deprecated -- the one path the engine allows
    if (!doc.execCommand("copy")) failure = "the copy command was refused";
  } catch (error) {
    failure = error;
  } finally {
    box.remove();
    focused?.focus();
  }
  if (failure !== null) console.error("Clipboard access failed:", failure);
  return failure === null;
}
