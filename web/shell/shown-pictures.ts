// A stored picture is a data URL. Given to an <img> as it is, the engine parses and decodes its
// tens of millions of characters on the main thread in one task, and the page stands still for
// over a second. A view shows the picture through an object URL of its bytes instead: the bytes
// the page already had when it made the data URL, or else the data URL's Base64 decoded a slice
// per task; `scale` may then make a smaller copy for a view that cannot show it all. The object URL
// is revoked as soon as the picture changes or the view goes away.
import { useEffect, useState } from "preact/hooks";
import { bytesOfBase64 } from "./base64-slices";
import { sleep } from "./clock";

/** The bytes of the picture made last, until a view takes them. */
let offered: { dataUrl: string; bytes: Blob } | null = null;

/** Hands a view the bytes of a picture about to be stored as `dataUrl`: it need not decode them. */
export function offerPictureBytes(dataUrl: string, bytes: Blob): void {
  offered = { dataUrl, bytes };
}

/** The picture's bytes; decoding stops at the next slice once `stop` is aborted. */
async function pictureBytes(dataUrl: string, stop: AbortSignal): Promise<Blob> {
  if (offered?.dataUrl === dataUrl) {
    const { bytes } = offered;
    offered = null;
    return bytes;
  }
  const comma = dataUrl.indexOf(",");
  const type = dataUrl.slice("data:".length, dataUrl.indexOf(";"));
  const bytes = await bytesOfBase64(dataUrl, comma + 1, () => sleep(0, stop));
  return new Blob([bytes], { type });
}

/** What a view makes of a picture's bytes before showing them. */
export type PictureScale = (bytes: Blob) => Promise<Blob>;

/**
 * The URL that shows the stored picture `dataUrl` (an image data URL in Base64, as every stored
 * picture is) as `scale` makes it, or "" for none and while its bytes are still being made.
 */
export function useShownPicture(dataUrl: string, scale: PictureScale): string {
  const [shown, setShown] = useState({ dataUrl: "", url: "" });
  useEffect(() => {
    if (dataUrl === "") return undefined;
    const stop = new AbortController();
    let url = "";
    pictureBytes(dataUrl, stop.signal)
      // A picture the view cannot scale is shown as it is, as the engine would show it.
      .then((bytes) => scale(bytes).catch(() => bytes))
      .then(
        (bytes) => {
          if (stop.signal.aborted) return;
          url = URL.createObjectURL(bytes);
          setShown({ dataUrl, url });
        },
        () => undefined,
      );
    return () => {
      stop.abort();
      if (url !== "") URL.revokeObjectURL(url);
    };
  }, [dataUrl, scale]);
  return shown.dataUrl === dataUrl ? shown.url : "";
}
