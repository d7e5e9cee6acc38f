import { signal } from "@preact/signals";
import { after, type Cancel } from "../../shell/clock";
import type { ProfilePanelDeps } from "./profile-panel-deps";
import { placeProfilePreview, type PreviewPlacement, type WindowSize } from "./preview-placement";

// The description preview beside a character or player entry of an open selection menu.

export type PreviewKind = "char" | "player";

export interface ShownPreview {
  readonly kind: PreviewKind;
  readonly profileId: string;
  readonly anchor: Element;
  readonly placement: PreviewPlacement;
}

export const PREVIEW_DELAY_MS = 300;
export const PREVIEW_HIDE_DELAY_MS = 160;

type PreviewDeps = Pick<ProfilePanelDeps, "profiles" | "layout">;

function browserWindowSize(): WindowSize {
  return { width: window.innerWidth, height: window.innerHeight };
}

export function createProfilePreview(
  deps: PreviewDeps,
  windowSize: () => WindowSize = browserWindowSize,
) {
  const shownPreview = signal<ShownPreview | null>(null);
  let cancelShow: Cancel | null = null;
  let cancelHide: Cancel | null = null;

  function stopShowing(): void {
    cancelShow?.();
    cancelShow = null;
  }

  function keepProfilePreview(): void {
    cancelHide?.();
    cancelHide = null;
  }

  function profileExists(kind: PreviewKind, id: string): boolean {
    const list = kind === "char" ? deps.profiles.characters.peek() : deps.profiles.players.peek();
    return list.some((profile) => profile.id === id);
  }

  /** Shown only while its entry, its menu and its profile are all still there. */
  function reveal(kind: PreviewKind, profileId: string, anchor: Element): void {
    if (!anchor.isConnected) return;
    if (deps.layout.openSelectionMenu.peek() !== kind) return;
    if (!profileExists(kind, profileId)) return;
    const box = anchor.getBoundingClientRect();
    const placement = placeProfilePreview({ top: box.top, right: box.right }, windowSize());
    keepProfilePreview();
    shownPreview.value = { kind, profileId, anchor, placement };
  }

  /** Pointing waits a moment; focusing by keyboard shows the preview at once. */
  function showProfilePreview(
    kind: PreviewKind,
    profileId: string,
    anchor: Element,
    immediate: boolean,
  ): void {
    stopShowing();
    if (immediate) {
      reveal(kind, profileId, anchor);
      return;
    }
    cancelShow = after(PREVIEW_DELAY_MS, () => {
      cancelShow = null;
      reveal(kind, profileId, anchor);
    });
  }

  function closeProfilePreview(): void {
    stopShowing();
    keepProfilePreview();
    shownPreview.value = null;
  }

  function hideProfilePreviewSoon(): void {
    stopShowing();
    keepProfilePreview();
    cancelHide = after(PREVIEW_HIDE_DELAY_MS, () => {
      cancelHide = null;
      shownPreview.value = null;
    });
  }

  return {
    shownPreview,
    showProfilePreview,
    hideProfilePreviewSoon,
    keepProfilePreview,
    closeProfilePreview,
  };
}

export type ProfilePreview = ReturnType<typeof createProfilePreview>;
