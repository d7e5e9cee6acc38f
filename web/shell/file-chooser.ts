// The web view's own file chooser. A fresh input each time, so choosing the same file again
// still reports a change; a cancelled chooser reports nothing.

export function chooseFile(accept: string, onChosen: (file: File) => Promise<void>): void {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = accept;
  input.addEventListener(
    "change",
    () => {
      const file = input.files?.[0];
      if (file) void onChosen(file);
    },
    { once: true },
  );
  input.click();
}
