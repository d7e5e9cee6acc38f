// Copying text for the user. The window's engine refuses the asynchronous clipboard interface to
// page scripts, and granting it full clipboard access would open the clipboard to every script
// of the page; the document's copy command works inside the user's own click, so the text goes
// through a hidden text box that is selected and copied, and the focus returns where it was. A
// failure is only logged: the user sees that nothing was pasted and can copy by hand.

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
