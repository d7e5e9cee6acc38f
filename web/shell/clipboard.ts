// Copying text for the user. The window's engine refuses the asynchronous clipboard interface to
// page scripts, and granting it full clipboard access would open the clipboard to every script
// of the page; the document's copy command works inside the user's own click, so the text goes
// through a hidden text area that is selected and copied. A failure is only logged: the user
// sees that nothing was pasted and can copy by hand.

export function copyText(text: string): void {
  const area = document.createElement("textarea");
  area.value = text;
  area.setAttribute("readonly", "");
  area.style.position = "fixed";
  area.style.opacity = "0";
  document.body.append(area);
  try {
    area.select();
    // The asynchronous replacement is the one the engine refuses (see above).
    // eslint-disable-next-line @typescript-eslint/no-deprecated
    if (!document.execCommand("copy")) console.error("Copy failed: the copy command was refused");
  } catch (error) {
    console.error("Copy failed:", error);
  } finally {
    area.remove();
  }
}
