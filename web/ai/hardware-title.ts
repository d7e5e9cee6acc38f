// The hardware panel's title reads the same in every language. A failed check of the KoboldCpp
// executable shows its message under it too, from the first screen, without the panel's texts.
export const HARDWARE_TITLE = "Hardware & KoboldCpp";
