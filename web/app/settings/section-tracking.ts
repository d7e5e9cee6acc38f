import {
  FIRST_SETTINGS_SECTION,
  LAST_SETTINGS_SECTION,
  type SettingsSectionId,
} from "./settings-sections";

// Which section the settings body shows, and where a section button scrolls to. Offsets are
// a section's top edge minus the body's top edge, in CSS pixels.

/** A section lands this far below the body's top edge, so its heading is not flush with it. */
export const SECTION_SCROLL_MARGIN_PX = 12;
/** A section is current once its top edge has come within this distance of the body's top. */
export const SECTION_ACTIVE_LINE_PX = 48;
/** Counts as scrolled to the end; absorbs sub-pixel rounding of the scroll offset. */
export const SCROLL_END_SLACK_PX = 8;

export interface ScrollBox {
  readonly scrollTop: number;
  readonly clientHeight: number;
  readonly scrollHeight: number;
}

export interface SectionOffset {
  readonly id: SettingsSectionId;
  readonly offset: number;
}

export function sectionScrollTarget(scrollTop: number, sectionOffset: number): number {
  return Math.max(0, scrollTop + sectionOffset - SECTION_SCROLL_MARGIN_PX);
}

/**
 * The highlighted section. At the end of the body the last section wins: it is too short to
 * reach the top, and would otherwise never light up.
 */
export function activeSectionAt(
  box: ScrollBox,
  offsets: readonly SectionOffset[],
): SettingsSectionId {
  if (Math.ceil(box.scrollTop) + box.clientHeight >= box.scrollHeight - SCROLL_END_SLACK_PX) {
    return LAST_SETTINGS_SECTION;
  }
  let active = FIRST_SETTINGS_SECTION;
  for (const { id, offset } of offsets) {
    if (offset <= SECTION_ACTIVE_LINE_PX) active = id;
  }
  return active;
}
